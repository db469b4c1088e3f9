<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="zpk-1798">
        <source>Roam Trigger</source>
        <translation>Umbral de itinerancia</translation>
    </message>
    <message id="zpk-1799">
        <source>Roam Delta</source>
        <translation>Delta de itinerancia</translation>
    </message>
    <message id="zpk-1800">
        <source>Roam Period</source>
        <translation>Periodo de itinerancia</translation>
    </message>
    <message id="zpk-1801">
        <source>BG Channel Set</source>
        <translation>Canales BG</translation>
    </message>
    <message id="zpk-1802">
        <source>DFS Channels</source>
        <translation>Canales DFS</translation>
    </message>
    <message id="zpk-1892">
        <source>DFS Scan Time</source>
        <translation>Tiempo de exploración DFS</translation>
    </message>
    <message id="zpk-1880">
        <source>Ad Hoc Channel</source>
        <translation>Canal ad hoc</translation>
    </message>
    <message id="zpk-1803">
        <source>Aggressive Scan</source>
        <translation>Exploración intensiva</translation>
    </message>
    <message id="zpk-1804">
        <source>CCX features</source>
        <translation>Funciones CCX</translation>
    </message>
    <message id="zpk-1805">
        <source>WMM</source>
        <translation>WMM</translation>
    </message>
    <message id="zpk-1806">
        <source>Auth Server</source>
        <translation>Servidor de autenticación</translation>
    </message>
    <message id="zpk-1881">
        <source>TTLS Inner Method</source>
        <translation>Método interno TTLS</translation>
    </message>
    <message id="zpk-1877">
        <source>PMK Caching</source>
        <translation>Caché PMK</translation>
    </message>
    <message id="zpk-1807">
        <source>TX Diversity</source>
        <translation>Diversidad TX</translation>
    </message>
    <message id="zpk-1808">
        <source>RX Diversity</source>
        <translation>Diversidad RX</translation>
    </message>
    <message id="zpk-1809">
        <source>Frag Thresh</source>
        <translation>Umbral de fragmentación</translation>
    </message>
    <message id="zpk-1810">
        <source>RTS Thresh</source>
        <translation>Umbral RTS</translation>
    </message>
    <message id="zpk-1811">
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message id="zpk-1812">
        <source>Tray Icon</source>
        <translation>Icono de bandeja</translation>
    </message>
    <message id="zpk-1814">
        <source>Admin Password</source>
        <translation>Contraseña de administrador</translation>
    </message>
    <message id="zpk-1815">
        <source>Auth Timeout</source>
        <translation>Tiempo de espera de autenticación</translation>
    </message>
    <message id="zpk-1816">
        <source>Certs Path</source>
        <translation>Ruta de certificados</translation>
    </message>
    <message id="zpk-798">
        <source>Auto Profile</source>
        <translation>Perfil automático</translation>
    </message>
    <message id="zpk-22001">
        <source>Globals</source>
        <translation>Globales</translation>
    </message>
    <message id="zpk-22002">
        <source>Supplicant</source>
        <translation>Suplicante</translation>
    </message>
    <message id="zpk-22003">
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message id="zpk-22004">
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message id="zpk-22005">
        <source>Commit</source>
        <translation>Aplicar</translation>
    </message>
    <message id="zpk-22006">
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message id="zpk-22007">
        <source>-%1 dBm</source>
        <translation>-%1 dBm</translation>
    </message>
    <message id="zpk-22008">
        <source>%1 dBm</source>
        <translation>%1 dBm</translation>
    </message>
    <message id="zpk-22009">
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message id="zpk-22010">
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message id="zpk-22011">
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message id="zpk-22012">
        <source>1, 6, 11</source>
        <translation>1, 6, 11</translation>
    </message>
    <message id="zpk-22013">
        <source>1, 7, 13</source>
        <translation>1, 7, 13</translation>
    </message>
    <message id="zpk-22014">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="zpk-22015">
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message id="zpk-22016">
        <source>Optimized</source>
        <translation>Optimizado</translation>
    </message>
    <message id="zpk-22017">
        <source>Type 1</source>
        <translation>Tipo 1</translation>
    </message>
    <message id="zpk-22018">
        <source>Type 2</source>
        <translation>Tipo 2</translation>
    </message>
    <message id="zpk-22019">
        <source>Auto-EAP</source>
        <translation>EAP automático</translation>
    </message>
    <message id="zpk-22020">
        <source>MSCHAPV2</source>
        <translation>MSCHAPV2</translation>
    </message>
    <message id="zpk-22021">
        <source>MSCHAP</source>
        <translation>MSCHAP</translation>
    </message>
    <message id="zpk-22022">
        <source>PAP</source>
        <translation>PAP</translation>
    </message>
    <message id="zpk-22023">
        <source>CHAP</source>
        <translation>CHAP</translation>
    </message>
    <message id="zpk-22024">
        <source>EAP-MSCHAPV2</source>
        <translation>EAP-MSCHAPV2</translation>
    </message>
    <message id="zpk-22025">
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message id="zpk-22026">
        <source>OPMK</source>
        <translation>OPMK</translation>
    </message>
    <message id="zpk-22027">
        <source>Main Only</source>
        <translation>Solo principal</translation>
    </message>
    <message id="zpk-22028">
        <source>Aux Only</source>
        <translation>Solo auxiliar</translation>
    </message>
    <message id="zpk-22029">
        <source>Main only</source>
        <translation>Solo principal</translation>
    </message>
    <message id="zpk-22030">
        <source>Aux only</source>
        <translation>Solo auxiliar</translation>
    </message>
    <message id="zpk-22031">
        <source>On-start on Main</source>
        <translation>Activada, empieza en principal</translation>
    </message>
    <message id="zpk-22032">
        <source>On-start on Aux</source>
        <translation>Activada, empieza en auxiliar</translation>
    </message>
    <message id="zpk-22033">
        <source>Not Available</source>
        <translation>No disponible</translation>
    </message>
    <message id="zpk-22034">
        <source>Kestu</source>
        <translation>Kestu</translation>
    </message>
    <message id="zpk-22035">
        <source>Third Party</source>
        <translation>De terceros</translation>
    </message>
    <message id="zpk-22036">
        <source>CCKM will be disabled when CCX is Off.</source>
        <translation>CCKM se desactivará cuando CCX esté desactivado.</translation>
    </message>
    <message id="zpk-22037">
        <source>The radio must be re-enabled for the changes to take effect.</source>
        <translation>Debe volver a activar la radio para que los cambios surtan efecto.</translation>
    </message>
    <message id="zpk-22038">
        <source>Driver reload or reboot required</source>
        <translation>Es necesario recargar el controlador o reiniciar</translation>
    </message>
    <message id="zpk-22039">
        <source>The administrator password must not be empty.</source>
        <translation>La contraseña de administrador no puede estar vacía.</translation>
    </message>
    <message id="zpk-22040">
        <source>Changes NOT saved. Commit Changes?</source>
        <translation>Cambios NO guardados. ¿Aplicar los cambios?</translation>
    </message>
    <message id="zpk-22041">
        <source>Error saving global settings.</source>
        <translation>Error al guardar la configuración global.</translation>
    </message>
    <message id="zpk-22042">
        <source>DFS Scan Time must be between 20 and 500.</source>
        <translation>El tiempo de exploración DFS debe estar entre 20 y 500.</translation>
    </message>
    <message id="zpk-22043">
        <source>Fragmentation Threshold must be between 256 and 2346.</source>
        <translation>El umbral de fragmentación debe estar entre 256 y 2346.</translation>
    </message>
    <message id="zpk-22044">
        <source>RTS Threshold must be between 0 and 2347.</source>
        <translation>El umbral RTS debe estar entre 0 y 2347.</translation>
    </message>
    <message id="zpk-22045">
        <source>Channel Select</source>
        <translation>Selección de canales</translation>
    </message>
    <message id="zpk-22046">
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message id="zpk-22047">
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="zpk-22048">
        <source>Profile Name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message id="zpk-22049">
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message id="zpk-22050">
        <source>Client Name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message id="zpk-22051">
        <source>Tx Power</source>
        <translation>Potencia TX</translation>
    </message>
    <message id="zpk-22052">
        <source>Power Save</source>
        <translation>Ahorro de energía</translation>
    </message>
    <message id="zpk-22053">
        <source>Radio Mode</source>
        <translation>Modo de radio</translation>
    </message>
    <message id="zpk-22054">
        <source>Auth Type</source>
        <translation>Tipo de autenticación</translation>
    </message>
    <message id="zpk-22055">
        <source>Maximum</source>
        <translation>Máxima</translation>
    </message>
    <message id="zpk-22056">
        <source>%1mW</source>
        <translation>%1 mW</translation>
    </message>
    <message id="zpk-22057">
        <source>CAM</source>
        <translation>CAM</translation>
    </message>
    <message id="zpk-22058">
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message id="zpk-22059">
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message id="zpk-22060">
        <source>B Rates Only</source>
        <translation>Solo velocidades B</translation>
    </message>
    <message id="zpk-22061">
        <source>BG Rates Full</source>
        <translation>Velocidades BG completas</translation>
    </message>
    <message id="zpk-22062">
        <source>G Rates Only</source>
        <translation>Solo velocidades G</translation>
    </message>
    <message id="zpk-22063">
        <source>BG subset</source>
        <translation>Subconjunto BG</translation>
    </message>
    <message id="zpk-22064">
        <source>A Rates Only</source>
        <translation>Solo velocidades A</translation>
    </message>
    <message id="zpk-22065">
        <source>ABG Rates Full</source>
        <translation>Velocidades ABG completas</translation>
    </message>
    <message id="zpk-22066">
        <source>BGA Rates Full</source>
        <translation>Velocidades BGA completas</translation>
    </message>
    <message id="zpk-22067">
        <source>Ad Hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message id="zpk-22068">
        <source>GN Rates Only</source>
        <translation>Solo velocidades GN</translation>
    </message>
    <message id="zpk-22069">
        <source>AN Rates Only</source>
        <translation>Solo velocidades AN</translation>
    </message>
    <message id="zpk-22070">
        <source>ABGN Rates Full</source>
        <translation>Velocidades ABGN completas</translation>
    </message>
    <message id="zpk-22071">
        <source>BGAN Rates Full</source>
        <translation>Velocidades BGAN completas</translation>
    </message>
    <message id="zpk-22072">
        <source>BGN Rates Full</source>
        <translation>Velocidades BGN completas</translation>
    </message>
    <message id="zpk-22073">
        <source>Open</source>
        <translation>Abierta</translation>
    </message>
    <message id="zpk-22074">
        <source>Shared</source>
        <translation>Compartida</translation>
    </message>
    <message id="zpk-22075">
        <source>LEAP</source>
        <translation>LEAP</translation>
    </message>
    <message id="zpk-22076">
        <source>Use Full MS Store</source>
        <translation>Usar todo el almacén de MS</translation>
    </message>
    <message id="zpk-22077">
        <source>[Installed cert.]</source>
        <translation>[Cert. instalado]</translation>
    </message>
    <message id="zpk-22078">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="zpk-22079">
        <source>Warning: Reboot Required after radio mode change.</source>
        <translation>Advertencia: es necesario reiniciar tras cambiar el modo de radio.</translation>
    </message>
    <message id="zpk-22080">
        <source>Error: You must select at least one profile for auto profile!</source>
        <translation>Error: ¡debe seleccionar al menos un perfil para el perfil automático!</translation>
    </message>
    <message id="zpk-22081">
        <source>Can't delete, active profile</source>
        <translation>No se puede eliminar: perfil activo</translation>
    </message>
    <message id="zpk-22082">
        <source>Delete Profile?</source>
        <translation>¿Eliminar el perfil?</translation>
    </message>
    <message id="zpk-22083">
        <source>Confirm Profile Delete</source>
        <translation>Confirmar eliminación del perfil</translation>
    </message>
    <message id="zpk-22084">
        <source>WPA</source>
        <translation>WPA</translation>
    </message>
    <message id="zpk-22085">
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message id="zpk-22086">
        <source>WAPI</source>
        <translation>WAPI</translation>
    </message>
    <message id="zpk-22087">
        <source>Authentication</source>
        <translation>Autenticación</translation>
    </message>
    <message id="zpk-22088">
        <source>Fast Reauth</source>
        <translation>Reautenticación rápida</translation>
    </message>
    <message id="zpk-22089">
        <source>WPA/WPA2</source>
        <translation>WPA/WPA2</translation>
    </message>
    <message id="zpk-22090">
        <source>WPA2</source>
        <translation>WPA2</translation>
    </message>
    <message id="zpk-22091">
        <source>TKIP/AES</source>
        <translation>TKIP/AES</translation>
    </message>
    <message id="zpk-22092">
        <source>AES-CCMP</source>
        <translation>AES-CCMP</translation>
    </message>
    <message id="zpk-22093">
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message id="zpk-22094">
        <source>CKIP</source>
        <translation>CKIP</translation>
    </message>
    <message id="zpk-22095">
        <source>EAP-FAST</source>
        <translation>EAP-FAST</translation>
    </message>
    <message id="zpk-22096">
        <source>PEAP-MSCHAP</source>
        <translation>PEAP-MSCHAP</translation>
    </message>
    <message id="zpk-22097">
        <source>PEAP-GTC</source>
        <translation>PEAP-GTC</translation>
    </message>
    <message id="zpk-22098">
        <source>EAP-TLS</source>
        <translation>EAP-TLS</translation>
    </message>
    <message id="zpk-22099">
        <source>EAP-TTLS</source>
        <translation>EAP-TTLS</translation>
    </message>
    <message id="zpk-22100">
        <source>PEAP-TLS</source>
        <translation>PEAP-TLS</translation>
    </message>
    <message id="zpk-22101">
        <source>PSK</source>
        <translation>PSK</translation>
    </message>
    <message id="zpk-22102">
        <source>WAPI-CERT</source>
        <translation>WAPI-CERT</translation>
    </message>
    <message id="zpk-22103">
        <source>WAPI-PSK</source>
        <translation>WAPI-PSK</translation>
    </message>
    <message id="zpk-22104">
        <source>CCKM</source>
        <translation>CCKM</translation>
    </message>
    <message id="zpk-22105">
        <source>PMK</source>
        <translation>PMK</translation>
    </message>
    <message id="zpk-22106">
        <source>NONE</source>
        <translation>NINGUNO</translation>
    </message>
    <message id="zpk-22107">
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="zpk-22108">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="zpk-22109">
        <source>PAC Filename</source>
        <translation>Archivo PAC</translation>
    </message>
    <message id="zpk-22110">
        <source>PAC Password</source>
        <translation>Contraseña PAC</translation>
    </message>
    <message id="zpk-22111">
        <source>CA Cert</source>
        <translation>Cert. de CA</translation>
    </message>
    <message id="zpk-22112">
        <source>User Cert</source>
        <translation>Cert. de usuario</translation>
    </message>
    <message id="zpk-22113">
        <source>Passphrase</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message id="zpk-22114">
        <source>WEP Key1:</source>
        <translation>Clave WEP 1:</translation>
    </message>
    <message id="zpk-22115">
        <source>WEP Key2:</source>
        <translation>Clave WEP 2:</translation>
    </message>
    <message id="zpk-22116">
        <source>WEP Key3:</source>
        <translation>Clave WEP 3:</translation>
    </message>
    <message id="zpk-22117">
        <source>WEP Key4:</source>
        <translation>Clave WEP 4:</translation>
    </message>
    <message id="zpk-22118">
        <source>TX Key</source>
        <translation>Clave TX</translation>
    </message>
    <message id="zpk-22119">
        <source>Error: Must select WPA type.</source>
        <translation>Error: debe seleccionar el tipo de WPA.</translation>
    </message>
    <message id="zpk-22120">
        <source>Error: Must select WPA type or WEP.</source>
        <translation>Error: debe seleccionar el tipo de WPA o WEP.</translation>
    </message>
    <message id="zpk-22121">
        <source>Error: Must select WPA type and Authentication type.</source>
        <translation>Error: debe seleccionar el tipo de WPA y el tipo de autenticación.</translation>
    </message>
    <message id="zpk-22122">
        <source>Error: Must select Authenticaion type and Encryption.</source>
        <translation>Error: debe seleccionar el tipo de autenticación y el cifrado.</translation>
    </message>
    <message id="zpk-22123">
        <source>Error: Must select Encryption.</source>
        <translation>Error: debe seleccionar el cifrado.</translation>
    </message>
    <message id="zpk-22124">
        <source>Error: Must select Authentication type.</source>
        <translation>Error: debe seleccionar el tipo de autenticación.</translation>
    </message>
    <message id="zpk-22125">
        <source>Error: Passphrase must be between 8 and 64 characters long.</source>
        <translation>Error: la frase de contraseña debe tener entre 8 y 64 caracteres.</translation>
    </message>
    <message id="zpk-22126">
        <source>Error: Can either select None or WEP for AD HOC mode.</source>
        <translation>Error: en modo AD HOC solo puede seleccionar Ninguno o WEP.</translation>
    </message>
    <message id="zpk-22127">
        <source>Error: Cannot select "Shared" without using "WEP".</source>
        <translation>Error: no se puede seleccionar "Compartida" sin usar "WEP".</translation>
    </message>
    <message id="zpk-22128">
        <source>PSK must be hexadecimal chars only (0-9,a-f)</source>
        <translation>La PSK solo admite caracteres hexadecimales (0-9, a-f)</translation>
    </message>
    <message id="zpk-22129">
        <source>Error: Invalid Tx KEY .</source>
        <translation>Error: clave TX no válida.</translation>
    </message>
    <message id="zpk-22130">
        <source>Error: CCKM needs TKIP/AES with WPA/WPA2, or AES-CCMP with WPA2.</source>
        <translation>Error: CCKM requiere TKIP/AES con WPA/WPA2, o AES-CCMP con WPA2.</translation>
    </message>
    <message id="zpk-22131">
        <source>Hex keys are 10 or 26 digits.
ASCII keys are 5 or 13 characters.</source>
        <translation>Las claves hexadecimales tienen 10 o 26 dígitos.
Las claves ASCII tienen 5 o 13 caracteres.</translation>
    </message>
    <message id="zpk-22132">
        <source>Error: The EAP-FAST password takes at most 33 characters.</source>
        <translation>Error: la contraseña EAP-FAST admite como máximo 33 caracteres.</translation>
    </message>
    <message id="zpk-22133">
        <source>Error: Profile name invalid.</source>
        <translation>Error: nombre de perfil no válido.</translation>
    </message>
    <message id="zpk-22134">
        <source>Error: Profile configuration invalid.</source>
        <translation>Error: configuración de perfil no válida.</translation>
    </message>
    <message id="zpk-22135">
        <source>Error: Unable to delete profile.</source>
        <translation>Error: no se puede eliminar el perfil.</translation>
    </message>
    <message id="zpk-22136">
        <source>Error: Invalid EAP type.</source>
        <translation>Error: tipo de EAP no válido.</translation>
    </message>
    <message id="zpk-22137">
        <source>Error: Invalid WEP type.</source>
        <translation>Error: tipo de WEP no válido.</translation>
    </message>
    <message id="zpk-22138">
        <source>Error: Unable to modify profile.</source>
        <translation>Error: no se puede modificar el perfil.</translation>
    </message>
    <message id="zpk-22139">
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message id="zpk-22140">
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message id="zpk-22141">
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message id="zpk-22142">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="zpk-22143">
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message id="zpk-22144">
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message id="zpk-22145">
        <source>Select Cert</source>
        <translation>Seleccionar certificado</translation>
    </message>
    <message id="zpk-22146">
        <source>Error: Invalid certificate file name.</source>
        <translation>Error: nombre de archivo de certificado no válido.</translation>
    </message>
    <message id="zpk-22147">
        <source>Error: The profile was renamed or deleted since it was loaded. The stored profiles are shown again.</source>
        <translation>Error: el perfil se renombró o se eliminó después de cargarlo. Se muestran de nuevo los perfiles guardados.</translation>
    </message>
    <message id="zpk-22148">
        <source>Changed, not committed yet</source>
        <translation>Modificado, aún sin aplicar</translation>
    </message>
    <message id="zpk-22149">
        <source>Too long for this field: not taken</source>
        <translation>Demasiado largo para este campo: no se ha aceptado</translation>
    </message>
</context>
</TS>
