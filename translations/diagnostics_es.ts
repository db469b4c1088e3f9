<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="zpk-23001">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="zpk-23002">
        <source>Ping Tools</source>
        <translation>Herramientas de ping</translation>
    </message>
    <message id="zpk-23003">
        <source>Utilities</source>
        <translation>Utilidades</translation>
    </message>
    <message id="zpk-23004">
        <source>Profile: </source>
        <translation>Perfil: </translation>
    </message>
    <message id="zpk-23005">
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message id="zpk-23006">
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message id="zpk-23007">
        <source>Beacon Period:</source>
        <translation>Periodo de baliza:</translation>
    </message>
    <message id="zpk-23008">
        <source>Bit Rate: </source>
        <translation>Velocidad: </translation>
    </message>
    <message id="zpk-23009">
        <source>IBSS Name: </source>
        <translation>Nombre IBSS: </translation>
    </message>
    <message id="zpk-23010">
        <source>[Unknown]</source>
        <translation>[Desconocido]</translation>
    </message>
    <message id="zpk-23011">
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message id="zpk-23012">
        <source>AP Name: </source>
        <translation>Nombre del AP: </translation>
    </message>
    <message id="zpk-23013">
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message id="zpk-23014">
        <source>Tx Power:  </source>
        <translation>Potencia Tx:  </translation>
    </message>
    <message id="zpk-23015">
        <source>DTIM: </source>
        <translation>DTIM: </translation>
    </message>
    <message id="zpk-23017">
        <source>Signal Quality: </source>
        <translation>Calidad de señal: </translation>
    </message>
    <message id="zpk-23018">
        <source>Reg. Domain: </source>
        <translation>Dominio reg.: </translation>
    </message>
    <message id="zpk-23019">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="zpk-23020">
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message id="zpk-23021">
        <source>Renew IP</source>
        <translation>Renovar IP</translation>
    </message>
    <message id="zpk-23022">
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message id="zpk-23023">
        <source>Payload</source>
        <translation>Carga útil</translation>
    </message>
    <message id="zpk-23024">
        <source>Delay (ms)</source>
        <translation>Retardo (ms)</translation>
    </message>
    <message id="zpk-23025">
        <source>Timeout (ms)</source>
        <translation>Tiempo de espera (ms)</translation>
    </message>
    <message id="zpk-23026">
        <source> bytes</source>
        <translation> bytes</translation>
    </message>
    <message id="zpk-23027">
        <source>Dump Location...</source>
        <translation>Guardar diagnóstico...</translation>
    </message>
    <message id="zpk-23028">
        <source>Import/Export</source>
        <translation>Importar/Exportar</translation>
    </message>
    <message id="zpk-23029">
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message id="zpk-23030">
        <source>Text(Low)</source>
        <translation>Texto (bajo)</translation>
    </message>
    <message id="zpk-23031">
        <source>Text(Medium)</source>
        <translation>Texto (medio)</translation>
    </message>
    <message id="zpk-23032">
        <source>Text(High)</source>
        <translation>Texto (alto)</translation>
    </message>
    <message id="zpk-23033">
        <source>Serial(Low)</source>
        <translation>Serie (bajo)</translation>
    </message>
    <message id="zpk-23034">
        <source>Serial(Medium)</source>
        <translation>Serie (medio)</translation>
    </message>
    <message id="zpk-23035">
        <source>Serial(High)</source>
        <translation>Serie (alto)</translation>
    </message>
    <message id="zpk-23037">
        <source>Invalid Device IP Address.</source>
        <translation>Dirección IP del dispositivo no válida.</translation>
    </message>
    <message id="zpk-23038">
        <source>Invalid Destination IP Address.</source>
        <translation>Dirección IP de destino no válida.</translation>
    </message>
    <message id="zpk-23039">
        <source>Invalid Ping Delay</source>
        <translation>Retardo de ping no válido</translation>
    </message>
    <message id="zpk-23040">
        <source>Invalid Ping Timeout</source>
        <translation>Tiempo de espera de ping no válido</translation>
    </message>
    <message id="zpk-23041">
        <source>MODIFICATION ERROR</source>
        <translation>ERROR DE MODIFICACIÓN</translation>
    </message>
    <message id="zpk-23042">
        <source>Import from:</source>
        <translation>Importar de:</translation>
    </message>
    <message id="zpk-23043">
        <source>Export to:</source>
        <translation>Exportar a:</translation>
    </message>
    <message id="zpk-23044">
        <source>Global Settings</source>
        <translation>Configuración global</translation>
    </message>
    <message id="zpk-23045">
        <source>Third Party Config</source>
        <translation>Configuración de terceros</translation>
    </message>
    <message id="zpk-23046">
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message id="zpk-23047">
        <source>Add to existing</source>
        <translation>Añadir a los existentes</translation>
    </message>
    <message id="zpk-23048">
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message id="zpk-23049">
        <source>File Info</source>
        <translation>Información del archivo</translation>
    </message>
    <message id="zpk-23050">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="zpk-23051">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="zpk-23052">
        <source>[present]</source>
        <translation>[presente]</translation>
    </message>
    <message id="zpk-23053">
        <source>[absent]</source>
        <translation>[ausente]</translation>
    </message>
    <message id="zpk-23054">
        <source> in file</source>
        <translation> en el archivo</translation>
    </message>
    <message id="zpk-23055">
        <source> in NQA</source>
        <translation> en NQA</translation>
    </message>
    <message id="zpk-23056">
        <source>Nothing to export!</source>
        <translation>¡Nada que exportar!</translation>
    </message>
    <message id="zpk-23057">
        <source>Error in exporting file</source>
        <translation>Error al exportar el archivo</translation>
    </message>
    <message id="zpk-23058">
        <source>Invalid config file</source>
        <translation>Archivo de configuración no válido</translation>
    </message>
    <message id="zpk-23059">
        <source>Nothing to import!</source>
        <translation>¡Nada que importar!</translation>
    </message>
    <message id="zpk-23060">
        <source>Error in importing file</source>
        <translation>Error al importar el archivo</translation>
    </message>
    <message id="zpk-23061">
        <source>Error in importing profile settings</source>
        <translation>Error al importar la configuración de perfiles</translation>
    </message>
    <message id="zpk-23062">
        <source>Too many profiles.  Delete profiles or use Replace option.</source>
        <translation>Demasiados perfiles.  Elimine perfiles o use la opción Reemplazar.</translation>
    </message>
    <message id="zpk-23063">
        <source>Error in importing profiles (144)</source>
        <translation>Error al importar perfiles (144)</translation>
    </message>
    <message id="zpk-23064">
        <source>Error in importing global settings</source>
        <translation>Error al importar la configuración global</translation>
    </message>
    <message id="zpk-23065">
        <source>Error in importing third party settings</source>
        <translation>Error al importar la configuración de terceros</translation>
    </message>
    <message id="zpk-23066">
        <source>Error in importing global config settings</source>
        <translation>Error al importar los parámetros de configuración global</translation>
    </message>
    <message id="zpk-23067">
        <source>Error in importing third party config settings</source>
        <translation>Error al importar los parámetros de configuración de terceros</translation>
    </message>
    <message id="zpk-23068">
        <source>MRW files</source>
        <translation>Archivos MRW</translation>
    </message>
    <message id="zpk-23069">
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message id="zpk-23070">
        <source>Text Files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message id="zpk-23072">
        <source>Signal history</source>
        <translation>Historial de señal</translation>
    </message>
    <message id="zpk-23073">
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message id="zpk-23074">
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message id="zpk-23075">
        <source>Settings file</source>
        <translation>Archivo de configuración</translation>
    </message>
    <message id="zpk-23076">
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message id="zpk-23077">
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message id="zpk-23078">
        <source>Driver debug level</source>
        <translation>Nivel de depuración del controlador</translation>
    </message>
    <message id="zpk-23079">
        <source>Strength (dBm)</source>
        <translation>Intensidad (dBm)</translation>
    </message>
    <message id="zpk-23080">
        <source>Quality (%)</source>
        <translation>Calidad (%)</translation>
    </message>
    <message id="zpk-23081">
        <source>Last 10 minutes</source>
        <translation>Últimos 10 minutos</translation>
    </message>
    <message id="zpk-23082">
        <source>Result indicator</source>
        <translation>Indicador de resultado</translation>
    </message>
    <message id="zpk-23083">
        <source>Client address</source>
        <translation>Dirección del cliente</translation>
    </message>
</context>
</TS>
