<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="zpk-791">
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message id="zpk-770">
        <source>Down</source>
        <translation>Inactivo</translation>
    </message>
    <message id="zpk-772">
        <source>Not Associated</source>
        <translation>No asociado</translation>
    </message>
    <message id="zpk-805">
        <source>FCC Test Mode</source>
        <translation>Modo de prueba FCC</translation>
    </message>
    <message id="zpk-769">
        <source>Not MRW card</source>
        <translation>No es una tarjeta MRW</translation>
    </message>
    <message id="zpk-771">
        <source>Externally Disabled</source>
        <translation>Deshabilitado externamente</translation>
    </message>
    <message id="zpk-809">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="zpk-810">
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
    <message id="zpk-808">
        <source>Radio Disabled</source>
        <translation>Radio desactivada</translation>
    </message>
    <message id="zpk-1282">
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message id="zpk-1301">
        <source>---.---.---.---</source>
        <translation>---.---.---.---</translation>
    </message>
    <message id="zpk-1289">
        <source>Signal Strength: </source>
        <translation>Intensidad de señal: </translation>
    </message>
    <message id="zpk-775">
        <source>LEAP Authenticated</source>
        <translation>Autenticado con LEAP</translation>
    </message>
    <message id="zpk-776">
        <source>EAP-FAST Authenticated</source>
        <translation>Autenticado con EAP-FAST</translation>
    </message>
    <message id="zpk-777">
        <source>MS-PEAP Authenticated</source>
        <translation>Autenticado con MS-PEAP</translation>
    </message>
    <message id="zpk-778">
        <source>PEAP-GTC Authenticated</source>
        <translation>Autenticado con PEAP-GTC</translation>
    </message>
    <message id="zpk-779">
        <source>EAP-TLS Authenticated</source>
        <translation>Autenticado con EAP-TLS</translation>
    </message>
    <message id="zpk-780">
        <source>EAP-TTLS Authenticated</source>
        <translation>Autenticado con EAP-TTLS</translation>
    </message>
    <message id="zpk-807">
        <source>PEAP-TLS Authenticated</source>
        <translation>Autenticado con PEAP-TLS</translation>
    </message>
    <message id="zpk-21001">
        <source>Status: Associated to </source>
        <translation>Estado: Asociado a </translation>
    </message>
    <message id="zpk-21002">
        <source>Associated to </source>
        <translation>Asociado a </translation>
    </message>
    <message id="zpk-21003">
        <source>Status: Connected to </source>
        <translation>Estado: Conectado a </translation>
    </message>
    <message id="zpk-21004">
        <source>Connected to </source>
        <translation>Conectado a </translation>
    </message>
    <message id="zpk-21005">
        <source>Status: Authenticated to </source>
        <translation>Estado: Autenticado en </translation>
    </message>
    <message id="zpk-21006">
        <source>Authenticated to </source>
        <translation>Autenticado en </translation>
    </message>
    <message id="zpk-21007">
        <source> to </source>
        <translation> en </translation>
    </message>
    <message id="zpk-21008">
        <source>Ping Running...</source>
        <translation>Ping en curso...</translation>
    </message>
    <message id="zpk-21009">
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message id="zpk-21010">
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message id="zpk-21011">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="zpk-21012">
        <source>Signal strength icon</source>
        <translation>Icono de intensidad de señal</translation>
    </message>
    <message id="zpk-788">
        <source>Active Profile:</source>
        <translation>Perfil activo:</translation>
    </message>
    <message id="zpk-1030">
        <source>Scan</source>
        <translation>Buscar</translation>
    </message>
    <message id="zpk-21013">
        <source>Auto Profile</source>
        <translation>Perfil automático</translation>
    </message>
    <message id="zpk-21014">
        <source>ThirdPartyConfig</source>
        <translation>ThirdPartyConfig</translation>
    </message>
    <message id="zpk-21015">
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message id="zpk-21016">
        <source>Warning: Reboot Required to change profile.</source>
        <translation>Advertencia: es necesario reiniciar para cambiar de perfil.</translation>
    </message>
    <message id="zpk-21017">
        <source>CCKM is disabled when CCX is Off. This will cause this profile to not work properly</source>
        <translation>CCKM está desactivado cuando CCX está apagado. Este perfil no funcionará correctamente</translation>
    </message>
    <message id="zpk-21018">
        <source>Manage Devices</source>
        <translation>Administrar dispositivos</translation>
    </message>
    <message id="zpk-21019">
        <source>Discoverable</source>
        <translation>Visible</translation>
    </message>
    <message id="zpk-21020">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="zpk-21021">
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message id="zpk-21022">
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message id="zpk-21023">
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message id="zpk-21024">
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message id="zpk-21025">
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message id="zpk-21026">
        <source>Error: Maximum amount of profiles reached.</source>
        <translation>Error: se ha alcanzado el número máximo de perfiles.</translation>
    </message>
    <message id="zpk-21027">
        <source>Unable to Configure an SSID with both WPA2 and TKIP</source>
        <translation>No se puede configurar un SSID con WPA2 y TKIP a la vez</translation>
    </message>
    <message id="zpk-21028">
        <source>Create a new profile?
  SSID: </source>
        <translation>¿Crear un perfil nuevo?
  SSID: </translation>
    </message>
    <message id="zpk-21029">
        <source>
  Encryption: </source>
        <translation>
  Cifrado: </translation>
    </message>
    <message id="zpk-21030">
        <source>
  EAP Type: </source>
        <translation>
  Tipo de EAP: </translation>
    </message>
    <message id="zpk-21031">
        <source>

You may be prompted to enter
credentials or keys.</source>
        <translation>

Es posible que se le pida introducir
credenciales o claves.</translation>
    </message>
    <message id="zpk-21032">
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message id="zpk-21033">
        <source>Enter a unique name for this profile:</source>
        <translation>Introduzca un nombre único para este perfil:</translation>
    </message>
    <message id="zpk-21034">
        <source>Create a unique name for the profile.</source>
        <translation>Cree un nombre único para el perfil.</translation>
    </message>
    <message id="zpk-21035">
        <source>ERROR: Max amount of profiles reached.</source>
        <translation>ERROR: se ha alcanzado el número máximo de perfiles.</translation>
    </message>
    <message id="zpk-21036">
        <source>ERROR: adding new profile.</source>
        <translation>ERROR: no se pudo añadir el perfil nuevo.</translation>
    </message>
    <message id="zpk-21037">
        <source>Profile Name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message id="zpk-21038">
        <source>Networks</source>
        <translation>Redes</translation>
    </message>
    <message id="zpk-21039">
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message id="zpk-21040">
        <source>Active profile</source>
        <translation>Perfil activo</translation>
    </message>
</context>
</TS>
