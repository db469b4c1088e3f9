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
</context>
</TS>
