<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="zpk-23001">
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message id="zpk-23002">
        <source>Ping Tools</source>
        <translation>Outils ping</translation>
    </message>
    <message id="zpk-23003">
        <source>Utilities</source>
        <translation>Utilitaires</translation>
    </message>
    <message id="zpk-23004">
        <source>Profile: </source>
        <translation>Profil : </translation>
    </message>
    <message id="zpk-23005">
        <source>IP:</source>
        <translation>IP :</translation>
    </message>
    <message id="zpk-23006">
        <source>MAC:</source>
        <translation>MAC :</translation>
    </message>
    <message id="zpk-23007">
        <source>Beacon Period:</source>
        <translation>Période de balise :</translation>
    </message>
    <message id="zpk-23008">
        <source>Bit Rate: </source>
        <translation>Débit : </translation>
    </message>
    <message id="zpk-23009">
        <source>IBSS Name: </source>
        <translation>Nom IBSS : </translation>
    </message>
    <message id="zpk-23010">
        <source>[Unknown]</source>
        <translation>[Inconnu]</translation>
    </message>
    <message id="zpk-23011">
        <source>ID: </source>
        <translation>ID : </translation>
    </message>
    <message id="zpk-23012">
        <source>AP Name: </source>
        <translation>Nom du PA : </translation>
    </message>
    <message id="zpk-23013">
        <source>Channel:</source>
        <translation>Canal :</translation>
    </message>
    <message id="zpk-23014">
        <source>Tx Power:  </source>
        <translation>Puissance Tx :  </translation>
    </message>
    <message id="zpk-23015">
        <source>DTIM: </source>
        <translation>DTIM : </translation>
    </message>
    <message id="zpk-23017">
        <source>Signal Quality: </source>
        <translation>Qualité du signal : </translation>
    </message>
    <message id="zpk-23018">
        <source>Reg. Domain: </source>
        <translation>Domaine rég. : </translation>
    </message>
    <message id="zpk-23019">
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message id="zpk-23020">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="zpk-23021">
        <source>Renew IP</source>
        <translation>Renouveler IP</translation>
    </message>
    <message id="zpk-23022">
        <source>Reconnect</source>
        <translation>Reconnecter</translation>
    </message>
    <message id="zpk-23023">
        <source>Payload</source>
        <translation>Charge utile</translation>
    </message>
    <message id="zpk-23024">
        <source>Delay (ms)</source>
        <translation>Délai (ms)</translation>
    </message>
    <message id="zpk-23025">
        <source>Timeout (ms)</source>
        <translation>Expiration (ms)</translation>
    </message>
    <message id="zpk-23026">
        <source> bytes</source>
        <translation> octets</translation>
    </message>
    <message id="zpk-23027">
        <source>Dump Location...</source>
        <translation>Enregistrer le diagnostic...</translation>
    </message>
    <message id="zpk-23028">
        <source>Import/Export</source>
        <translation>Importer/Exporter</translation>
    </message>
    <message id="zpk-23029">
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message id="zpk-23030">
        <source>Text(Low)</source>
        <translation>Texte (faible)</translation>
    </message>
    <message id="zpk-23031">
        <source>Text(Medium)</source>
        <translation>Texte (moyen)</translation>
    </message>
    <message id="zpk-23032">
        <source>Text(High)</source>
        <translation>Texte (élevé)</translation>
    </message>
    <message id="zpk-23033">
        <source>Serial(Low)</source>
        <translation>Série (faible)</translation>
    </message>
    <message id="zpk-23034">
        <source>Serial(Medium)</source>
        <translation>Série (moyen)</translation>
    </message>
    <message id="zpk-23035">
        <source>Serial(High)</source>
        <translation>Série (élevé)</translation>
    </message>
    <message id="zpk-23037">
        <source>Invalid Device IP Address.</source>
        <translation>Adresse IP de l'appareil non valide.</translation>
    </message>
    <message id="zpk-23038">
        <source>Invalid Destination IP Address.</source>
        <translation>Adresse IP de destination non valide.</translation>
    </message>
    <message id="zpk-23039">
        <source>Invalid Ping Delay</source>
        <translation>Délai de ping non valide</translation>
    </message>
    <message id="zpk-23040">
        <source>Invalid Ping Timeout</source>
        <translation>Expiration de ping non valide</translation>
    </message>
    <message id="zpk-23041">
        <source>MODIFICATION ERROR</source>
        <translation>ERREUR DE MODIFICATION</translation>
    </message>
    <message id="zpk-23042">
        <source>Import from:</source>
        <translation>Importer de :</translation>
    </message>
    <message id="zpk-23043">
        <source>Export to:</source>
        <translation>Exporter vers :</translation>
    </message>
    <message id="zpk-23044">
        <source>Global Settings</source>
        <translation>Paramètres globaux</translation>
    </message>
    <message id="zpk-23045">
        <source>Third Party Config</source>
        <translation>Configuration tierce</translation>
    </message>
    <message id="zpk-23046">
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message id="zpk-23047">
        <source>Add to existing</source>
        <translation>Ajouter aux existants</translation>
    </message>
    <message id="zpk-23048">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="zpk-23049">
        <source>File Info</source>
        <translation>Infos du fichier</translation>
    </message>
    <message id="zpk-23050">
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message id="zpk-23051">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="zpk-23052">
        <source>[present]</source>
        <translation>[présent]</translation>
    </message>
    <message id="zpk-23053">
        <source>[absent]</source>
        <translation>[absent]</translation>
    </message>
    <message id="zpk-23054">
        <source> in file</source>
        <translation> dans le fichier</translation>
    </message>
    <message id="zpk-23055">
        <source> in NQA</source>
        <translation> dans NQA</translation>
    </message>
    <message id="zpk-23056">
        <source>Nothing to export!</source>
        <translation>Rien à exporter !</translation>
    </message>
    <message id="zpk-23057">
        <source>Error in exporting file</source>
        <translation>Erreur lors de l'exportation du fichier</translation>
    </message>
    <message id="zpk-23058">
        <source>Invalid config file</source>
        <translation>Fichier de configuration non valide</translation>
    </message>
    <message id="zpk-23059">
        <source>Nothing to import!</source>
        <translation>Rien à importer !</translation>
    </message>
    <message id="zpk-23060">
        <source>Error in importing file</source>
        <translation>Erreur lors de l'importation du fichier</translation>
    </message>
    <message id="zpk-23061">
        <source>Error in importing profile settings</source>
        <translation>Erreur lors de l'importation des paramètres de profil</translation>
    </message>
    <message id="zpk-23062">
        <source>Too many profiles.  Delete profiles or use Replace option.</source>
        <translation>Trop de profils.  Supprimez des profils ou utilisez l'option Remplacer.</translation>
    </message>
    <message id="zpk-23063">
        <source>Error in importing profiles (144)</source>
        <translation>Erreur lors de l'importation des profils (144)</translation>
    </message>
    <message id="zpk-23064">
        <source>Error in importing global settings</source>
        <translation>Erreur lors de l'importation des paramètres globaux</translation>
    </message>
    <message id="zpk-23065">
        <source>Error in importing third party settings</source>
        <translation>Erreur lors de l'importation des paramètres tiers</translation>
    </message>
    <message id="zpk-23066">
        <source>Error in importing global config settings</source>
        <translation>Erreur lors de l'importation de la configuration globale</translation>
    </message>
    <message id="zpk-23067">
        <source>Error in importing third party config settings</source>
        <translation>Erreur lors de l'importation de la configuration tierce</translation>
    </message>
    <message id="zpk-23068">
        <source>MRW files</source>
        <translation>Fichiers MRW</translation>
    </message>
    <message id="zpk-23069">
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message id="zpk-23070">
        <source>Text Files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message id="zpk-23072">
        <source>Signal history</source>
        <translation>Historique du signal</translation>
    </message>
    <message id="zpk-23073">
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message id="zpk-23074">
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message id="zpk-23075">
        <source>Settings file</source>
        <translation>Fichier de paramètres</translation>
    </message>
    <message id="zpk-23076">
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message id="zpk-23077">
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message id="zpk-23078">
        <source>Driver debug level</source>
        <translation>Niveau de débogage du pilote</translation>
    </message>
    <message id="zpk-23079">
        <source>Strength (dBm)</source>
        <translation>Intensité (dBm)</translation>
    </message>
    <message id="zpk-23080">
        <source>Quality (%)</source>
        <translation>Qualité (%)</translation>
    </message>
    <message id="zpk-23081">
        <source>Last 10 minutes</source>
        <translation>10 dernières minutes</translation>
    </message>
    <message id="zpk-23082">
        <source>Result indicator</source>
        <translation>Indicateur de résultat</translation>
    </message>
    <message id="zpk-23083">
        <source>Client address</source>
        <translation>Adresse du client</translation>
    </message>
</context>
</TS>
