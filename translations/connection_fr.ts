<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="zpk-791">
        <source>Status: </source>
        <translation>État : </translation>
    </message>
    <message id="zpk-770">
        <source>Down</source>
        <translation>Arrêté</translation>
    </message>
    <message id="zpk-772">
        <source>Not Associated</source>
        <translation>Non associé</translation>
    </message>
    <message id="zpk-805">
        <source>FCC Test Mode</source>
        <translation>Mode test FCC</translation>
    </message>
    <message id="zpk-769">
        <source>Not MRW card</source>
        <translation>Carte non MRW</translation>
    </message>
    <message id="zpk-771">
        <source>Externally Disabled</source>
        <translation>Désactivé de l'extérieur</translation>
    </message>
    <message id="zpk-809">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="zpk-810">
        <source>Initializing</source>
        <translation>Initialisation</translation>
    </message>
    <message id="zpk-808">
        <source>Radio Disabled</source>
        <translation>Radio désactivée</translation>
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
        <translation>Puissance du signal : </translation>
    </message>
    <message id="zpk-775">
        <source>LEAP Authenticated</source>
        <translation>Authentifié par LEAP</translation>
    </message>
    <message id="zpk-776">
        <source>EAP-FAST Authenticated</source>
        <translation>Authentifié par EAP-FAST</translation>
    </message>
    <message id="zpk-777">
        <source>MS-PEAP Authenticated</source>
        <translation>Authentifié par MS-PEAP</translation>
    </message>
    <message id="zpk-778">
        <source>PEAP-GTC Authenticated</source>
        <translation>Authentifié par PEAP-GTC</translation>
    </message>
    <message id="zpk-779">
        <source>EAP-TLS Authenticated</source>
        <translation>Authentifié par EAP-TLS</translation>
    </message>
    <message id="zpk-780">
        <source>EAP-TTLS Authenticated</source>
        <translation>Authentifié par EAP-TTLS</translation>
    </message>
    <message id="zpk-807">
        <source>PEAP-TLS Authenticated</source>
        <translation>Authentifié par PEAP-TLS</translation>
    </message>
    <message id="zpk-21001">
        <source>Status: Associated to </source>
        <translation>État : Associé à </translation>
    </message>
    <message id="zpk-21002">
        <source>Associated to </source>
        <translation>Associé à </translation>
    </message>
    <message id="zpk-21003">
        <source>Status: Connected to </source>
        <translation>État : Connecté à </translation>
    </message>
    <message id="zpk-21004">
        <source>Connected to </source>
        <translation>Connecté à </translation>
    </message>
    <message id="zpk-21005">
        <source>Status: Authenticated to </source>
        <translation>État : Authentifié auprès de </translation>
    </message>
    <message id="zpk-21006">
        <source>Authenticated to </source>
        <translation>Authentifié auprès de </translation>
    </message>
    <message id="zpk-21007">
        <source> to </source>
        <translation> auprès de </translation>
    </message>
    <message id="zpk-21008">
        <source>Ping Running...</source>
        <translation>Ping en cours...</translation>
    </message>
    <message id="zpk-21009">
        <source>Advanced</source>
        <translation>Avancé</translation>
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
        <translation>Icône de puissance du signal</translation>
    </message>
</context>
</TS>
