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
        <translation>IP :</translation>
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
    <message id="zpk-788">
        <source>Active Profile:</source>
        <translation>Profil actif :</translation>
    </message>
    <message id="zpk-1030">
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message id="zpk-21013">
        <source>Auto Profile</source>
        <translation>Profil automatique</translation>
    </message>
    <message id="zpk-21014">
        <source>ThirdPartyConfig</source>
        <translation>ThirdPartyConfig</translation>
    </message>
    <message id="zpk-21015">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="zpk-21016">
        <source>Warning: Reboot Required to change profile.</source>
        <translation>Avertissement : un redémarrage est nécessaire pour changer de profil.</translation>
    </message>
    <message id="zpk-21017">
        <source>CCKM is disabled when CCX is Off. This will cause this profile to not work properly</source>
        <translation>CCKM est désactivé lorsque CCX est éteint. Ce profil ne fonctionnera pas correctement</translation>
    </message>
    <message id="zpk-21018">
        <source>Manage Devices</source>
        <translation>Gérer les appareils</translation>
    </message>
    <message id="zpk-21019">
        <source>Discoverable</source>
        <translation>Détectable</translation>
    </message>
    <message id="zpk-21020">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="zpk-21021">
        <source>Configure</source>
        <translation>Configurer</translation>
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
        <translation>Sécurité</translation>
    </message>
    <message id="zpk-21025">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="zpk-21026">
        <source>Error: Maximum amount of profiles reached.</source>
        <translation>Erreur : le nombre maximal de profils est atteint.</translation>
    </message>
    <message id="zpk-21027">
        <source>Unable to Configure an SSID with both WPA2 and TKIP</source>
        <translation>Impossible de configurer un SSID avec WPA2 et TKIP à la fois</translation>
    </message>
    <message id="zpk-21028">
        <source>Create a new profile?
  SSID: </source>
        <translation>Créer un nouveau profil ?
  SSID : </translation>
    </message>
    <message id="zpk-21029">
        <source>
  Encryption: </source>
        <translation>
  Chiffrement : </translation>
    </message>
    <message id="zpk-21030">
        <source>
  EAP Type: </source>
        <translation>
  Type EAP : </translation>
    </message>
    <message id="zpk-21031">
        <source>

You may be prompted to enter
credentials or keys.</source>
        <translation>

Vous devrez peut-être saisir
des identifiants ou des clés.</translation>
    </message>
    <message id="zpk-21032">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="zpk-21033">
        <source>Enter a unique name for this profile:</source>
        <translation>Saisissez un nom unique pour ce profil :</translation>
    </message>
    <message id="zpk-21034">
        <source>Create a unique name for the profile.</source>
        <translation>Créez un nom unique pour le profil.</translation>
    </message>
    <message id="zpk-21035">
        <source>ERROR: Max amount of profiles reached.</source>
        <translation>ERREUR : le nombre maximal de profils est atteint.</translation>
    </message>
    <message id="zpk-21036">
        <source>ERROR: adding new profile.</source>
        <translation>ERREUR : impossible d'ajouter le nouveau profil.</translation>
    </message>
    <message id="zpk-21037">
        <source>Profile Name</source>
        <translation>Nom du profil</translation>
    </message>
    <message id="zpk-21038">
        <source>Networks</source>
        <translation>Réseaux</translation>
    </message>
    <message id="zpk-21039">
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message id="zpk-21040">
        <source>Active profile</source>
        <translation>Profil actif</translation>
    </message>
</context>
</TS>
