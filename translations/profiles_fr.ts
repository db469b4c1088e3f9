<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="zpk-1798">
        <source>Roam Trigger</source>
        <translation>Seuil d'itinérance</translation>
    </message>
    <message id="zpk-1799">
        <source>Roam Delta</source>
        <translation>Delta d'itinérance</translation>
    </message>
    <message id="zpk-1800">
        <source>Roam Period</source>
        <translation>Période d'itinérance</translation>
    </message>
    <message id="zpk-1801">
        <source>BG Channel Set</source>
        <translation>Canaux BG</translation>
    </message>
    <message id="zpk-1802">
        <source>DFS Channels</source>
        <translation>Canaux DFS</translation>
    </message>
    <message id="zpk-1892">
        <source>DFS Scan Time</source>
        <translation>Durée de balayage DFS</translation>
    </message>
    <message id="zpk-1880">
        <source>Ad Hoc Channel</source>
        <translation>Canal ad hoc</translation>
    </message>
    <message id="zpk-1803">
        <source>Aggressive Scan</source>
        <translation>Balayage intensif</translation>
    </message>
    <message id="zpk-1804">
        <source>CCX features</source>
        <translation>Fonctions CCX</translation>
    </message>
    <message id="zpk-1805">
        <source>WMM</source>
        <translation>WMM</translation>
    </message>
    <message id="zpk-1806">
        <source>Auth Server</source>
        <translation>Serveur d'authentification</translation>
    </message>
    <message id="zpk-1881">
        <source>TTLS Inner Method</source>
        <translation>Méthode interne TTLS</translation>
    </message>
    <message id="zpk-1877">
        <source>PMK Caching</source>
        <translation>Cache PMK</translation>
    </message>
    <message id="zpk-1807">
        <source>TX Diversity</source>
        <translation>Diversité TX</translation>
    </message>
    <message id="zpk-1808">
        <source>RX Diversity</source>
        <translation>Diversité RX</translation>
    </message>
    <message id="zpk-1809">
        <source>Frag Thresh</source>
        <translation>Seuil de fragmentation</translation>
    </message>
    <message id="zpk-1810">
        <source>RTS Thresh</source>
        <translation>Seuil RTS</translation>
    </message>
    <message id="zpk-1811">
        <source>LED</source>
        <translation>DEL</translation>
    </message>
    <message id="zpk-1812">
        <source>Tray Icon</source>
        <translation>Icône de la zone de notification</translation>
    </message>
    <message id="zpk-1814">
        <source>Admin Password</source>
        <translation>Mot de passe administrateur</translation>
    </message>
    <message id="zpk-1815">
        <source>Auth Timeout</source>
        <translation>Délai d'authentification</translation>
    </message>
    <message id="zpk-1816">
        <source>Certs Path</source>
        <translation>Dossier des certificats</translation>
    </message>
    <message id="zpk-798">
        <source>Auto Profile</source>
        <translation>Profil automatique</translation>
    </message>
    <message id="zpk-22001">
        <source>Globals</source>
        <translation>Globaux</translation>
    </message>
    <message id="zpk-22002">
        <source>Supplicant</source>
        <translation>Supplicant</translation>
    </message>
    <message id="zpk-22003">
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message id="zpk-22004">
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message id="zpk-22005">
        <source>Commit</source>
        <translation>Appliquer</translation>
    </message>
    <message id="zpk-22006">
        <source>Channels</source>
        <translation>Canaux</translation>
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
        <translation>Personnalisé</translation>
    </message>
    <message id="zpk-22011">
        <source>Full</source>
        <translation>Complet</translation>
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
        <translation>Désactivé</translation>
    </message>
    <message id="zpk-22015">
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message id="zpk-22016">
        <source>Optimized</source>
        <translation>Optimisé</translation>
    </message>
    <message id="zpk-22017">
        <source>Type 1</source>
        <translation>Type 1</translation>
    </message>
    <message id="zpk-22018">
        <source>Type 2</source>
        <translation>Type 2</translation>
    </message>
    <message id="zpk-22019">
        <source>Auto-EAP</source>
        <translation>EAP automatique</translation>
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
        <translation>Standard</translation>
    </message>
    <message id="zpk-22026">
        <source>OPMK</source>
        <translation>OPMK</translation>
    </message>
    <message id="zpk-22027">
        <source>Main Only</source>
        <translation>Principale seule</translation>
    </message>
    <message id="zpk-22028">
        <source>Aux Only</source>
        <translation>Auxiliaire seule</translation>
    </message>
    <message id="zpk-22029">
        <source>Main only</source>
        <translation>Principale seule</translation>
    </message>
    <message id="zpk-22030">
        <source>Aux only</source>
        <translation>Auxiliaire seule</translation>
    </message>
    <message id="zpk-22031">
        <source>On-start on Main</source>
        <translation>Activée, démarre sur principale</translation>
    </message>
    <message id="zpk-22032">
        <source>On-start on Aux</source>
        <translation>Activée, démarre sur auxiliaire</translation>
    </message>
    <message id="zpk-22033">
        <source>Not Available</source>
        <translation>Non disponible</translation>
    </message>
    <message id="zpk-22034">
        <source>Kestu</source>
        <translation>Kestu</translation>
    </message>
    <message id="zpk-22035">
        <source>Third Party</source>
        <translation>Tiers</translation>
    </message>
    <message id="zpk-22036">
        <source>CCKM will be disabled when CCX is Off.</source>
        <translation>CCKM sera désactivé lorsque CCX est désactivé.</translation>
    </message>
    <message id="zpk-22037">
        <source>The radio must be re-enabled for the changes to take effect.</source>
        <translation>La radio doit être réactivée pour que les modifications prennent effet.</translation>
    </message>
    <message id="zpk-22038">
        <source>Driver reload or reboot required</source>
        <translation>Rechargement du pilote ou redémarrage nécessaire</translation>
    </message>
    <message id="zpk-22039">
        <source>The administrator password must not be empty.</source>
        <translation>Le mot de passe administrateur ne doit pas être vide.</translation>
    </message>
    <message id="zpk-22040">
        <source>Changes NOT saved. Commit Changes?</source>
        <translation>Modifications NON enregistrées. Appliquer les modifications ?</translation>
    </message>
    <message id="zpk-22041">
        <source>Error saving global settings.</source>
        <translation>Erreur lors de l'enregistrement des paramètres globaux.</translation>
    </message>
    <message id="zpk-22042">
        <source>DFS Scan Time must be between 20 and 500.</source>
        <translation>La durée de balayage DFS doit être comprise entre 20 et 500.</translation>
    </message>
    <message id="zpk-22043">
        <source>Fragmentation Threshold must be between 256 and 2346.</source>
        <translation>Le seuil de fragmentation doit être compris entre 256 et 2346.</translation>
    </message>
    <message id="zpk-22044">
        <source>RTS Threshold must be between 0 and 2347.</source>
        <translation>Le seuil RTS doit être compris entre 0 et 2347.</translation>
    </message>
    <message id="zpk-22045">
        <source>Channel Select</source>
        <translation>Sélection des canaux</translation>
    </message>
    <message id="zpk-22046">
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message id="zpk-22047">
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="zpk-22048">
        <source>Profile Name</source>
        <translation>Nom du profil</translation>
    </message>
    <message id="zpk-22049">
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message id="zpk-22050">
        <source>Client Name</source>
        <translation>Nom du client</translation>
    </message>
    <message id="zpk-22051">
        <source>Tx Power</source>
        <translation>Puissance TX</translation>
    </message>
    <message id="zpk-22052">
        <source>Power Save</source>
        <translation>Économie d'énergie</translation>
    </message>
    <message id="zpk-22053">
        <source>Radio Mode</source>
        <translation>Mode radio</translation>
    </message>
    <message id="zpk-22054">
        <source>Auth Type</source>
        <translation>Type d'authentification</translation>
    </message>
    <message id="zpk-22055">
        <source>Maximum</source>
        <translation>Maximale</translation>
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
        <translation>Maximale</translation>
    </message>
    <message id="zpk-22059">
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message id="zpk-22060">
        <source>B Rates Only</source>
        <translation>Débits B uniquement</translation>
    </message>
    <message id="zpk-22061">
        <source>BG Rates Full</source>
        <translation>Débits BG complets</translation>
    </message>
    <message id="zpk-22062">
        <source>G Rates Only</source>
        <translation>Débits G uniquement</translation>
    </message>
    <message id="zpk-22063">
        <source>BG subset</source>
        <translation>Sous-ensemble BG</translation>
    </message>
    <message id="zpk-22064">
        <source>A Rates Only</source>
        <translation>Débits A uniquement</translation>
    </message>
    <message id="zpk-22065">
        <source>ABG Rates Full</source>
        <translation>Débits ABG complets</translation>
    </message>
    <message id="zpk-22066">
        <source>BGA Rates Full</source>
        <translation>Débits BGA complets</translation>
    </message>
    <message id="zpk-22067">
        <source>Ad Hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message id="zpk-22068">
        <source>GN Rates Only</source>
        <translation>Débits GN uniquement</translation>
    </message>
    <message id="zpk-22069">
        <source>AN Rates Only</source>
        <translation>Débits AN uniquement</translation>
    </message>
    <message id="zpk-22070">
        <source>ABGN Rates Full</source>
        <translation>Débits ABGN complets</translation>
    </message>
    <message id="zpk-22071">
        <source>BGAN Rates Full</source>
        <translation>Débits BGAN complets</translation>
    </message>
    <message id="zpk-22072">
        <source>BGN Rates Full</source>
        <translation>Débits BGN complets</translation>
    </message>
    <message id="zpk-22073">
        <source>Open</source>
        <translation>Ouverte</translation>
    </message>
    <message id="zpk-22074">
        <source>Shared</source>
        <translation>Partagée</translation>
    </message>
    <message id="zpk-22075">
        <source>LEAP</source>
        <translation>LEAP</translation>
    </message>
    <message id="zpk-22076">
        <source>Use Full MS Store</source>
        <translation>Utiliser tout le magasin MS</translation>
    </message>
    <message id="zpk-22077">
        <source>[Installed cert.]</source>
        <translation>[Cert. installé]</translation>
    </message>
    <message id="zpk-22078">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="zpk-22079">
        <source>Warning: Reboot Required after radio mode change.</source>
        <translation>Avertissement : redémarrage nécessaire après un changement de mode radio.</translation>
    </message>
    <message id="zpk-22080">
        <source>Error: You must select at least one profile for auto profile!</source>
        <translation>Erreur : vous devez sélectionner au moins un profil pour le profil automatique !</translation>
    </message>
    <message id="zpk-22081">
        <source>Can't delete, active profile</source>
        <translation>Suppression impossible : profil actif</translation>
    </message>
    <message id="zpk-22082">
        <source>Delete Profile?</source>
        <translation>Supprimer le profil ?</translation>
    </message>
    <message id="zpk-22083">
        <source>Confirm Profile Delete</source>
        <translation>Confirmer la suppression du profil</translation>
    </message>
    <message id="zpk-22084">
        <source>WPA</source>
        <translation>WPA</translation>
    </message>
    <message id="zpk-22085">
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message id="zpk-22086">
        <source>WAPI</source>
        <translation>WAPI</translation>
    </message>
    <message id="zpk-22087">
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message id="zpk-22088">
        <source>Fast Reauth</source>
        <translation>Réauthentification rapide</translation>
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
        <translation>AUCUN</translation>
    </message>
    <message id="zpk-22107">
        <source>User Name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message id="zpk-22108">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="zpk-22109">
        <source>PAC Filename</source>
        <translation>Fichier PAC</translation>
    </message>
    <message id="zpk-22110">
        <source>PAC Password</source>
        <translation>Mot de passe PAC</translation>
    </message>
    <message id="zpk-22111">
        <source>CA Cert</source>
        <translation>Cert. d'AC</translation>
    </message>
    <message id="zpk-22112">
        <source>User Cert</source>
        <translation>Cert. utilisateur</translation>
    </message>
    <message id="zpk-22113">
        <source>Passphrase</source>
        <translation>Phrase secrète</translation>
    </message>
    <message id="zpk-22114">
        <source>WEP Key1:</source>
        <translation>Clé WEP 1 :</translation>
    </message>
    <message id="zpk-22115">
        <source>WEP Key2:</source>
        <translation>Clé WEP 2 :</translation>
    </message>
    <message id="zpk-22116">
        <source>WEP Key3:</source>
        <translation>Clé WEP 3 :</translation>
    </message>
    <message id="zpk-22117">
        <source>WEP Key4:</source>
        <translation>Clé WEP 4 :</translation>
    </message>
    <message id="zpk-22118">
        <source>TX Key</source>
        <translation>Clé TX</translation>
    </message>
    <message id="zpk-22119">
        <source>Error: Must select WPA type.</source>
        <translation>Erreur : vous devez choisir le type WPA.</translation>
    </message>
    <message id="zpk-22120">
        <source>Error: Must select WPA type or WEP.</source>
        <translation>Erreur : vous devez choisir le type WPA ou WEP.</translation>
    </message>
    <message id="zpk-22121">
        <source>Error: Must select WPA type and Authentication type.</source>
        <translation>Erreur : vous devez choisir le type WPA et le type d'authentification.</translation>
    </message>
    <message id="zpk-22122">
        <source>Error: Must select Authenticaion type and Encryption.</source>
        <translation>Erreur : vous devez choisir le type d'authentification et le chiffrement.</translation>
    </message>
    <message id="zpk-22123">
        <source>Error: Must select Encryption.</source>
        <translation>Erreur : vous devez choisir le chiffrement.</translation>
    </message>
    <message id="zpk-22124">
        <source>Error: Must select Authentication type.</source>
        <translation>Erreur : vous devez choisir le type d'authentification.</translation>
    </message>
    <message id="zpk-22125">
        <source>Error: Passphrase must be between 8 and 64 characters long.</source>
        <translation>Erreur : la phrase secrète doit comporter entre 8 et 64 caractères.</translation>
    </message>
    <message id="zpk-22126">
        <source>Error: Can either select None or WEP for AD HOC mode.</source>
        <translation>Erreur : en mode AD HOC, seuls Aucun ou WEP sont possibles.</translation>
    </message>
    <message id="zpk-22127">
        <source>Error: Cannot select "Shared" without using "WEP".</source>
        <translation>Erreur : impossible de choisir « Partagée » sans utiliser « WEP ».</translation>
    </message>
    <message id="zpk-22128">
        <source>PSK must be hexadecimal chars only (0-9,a-f)</source>
        <translation>La PSK n'admet que des caractères hexadécimaux (0-9, a-f)</translation>
    </message>
    <message id="zpk-22129">
        <source>Error: Invalid Tx KEY .</source>
        <translation>Erreur : clé TX non valide.</translation>
    </message>
    <message id="zpk-22130">
        <source>Error: CCKM needs TKIP/AES with WPA/WPA2, or AES-CCMP with WPA2.</source>
        <translation>Erreur : CCKM nécessite TKIP/AES avec WPA/WPA2, ou AES-CCMP avec WPA2.</translation>
    </message>
    <message id="zpk-22131">
        <source>Hex keys are 10 or 26 digits.
ASCII keys are 5 or 13 characters.</source>
        <translation>Les clés hexadécimales ont 10 ou 26 chiffres.
Les clés ASCII ont 5 ou 13 caractères.</translation>
    </message>
    <message id="zpk-22132">
        <source>Error: The EAP-FAST password takes at most 33 characters.</source>
        <translation>Erreur : le mot de passe EAP-FAST comporte au plus 33 caractères.</translation>
    </message>
    <message id="zpk-22133">
        <source>Error: Profile name invalid.</source>
        <translation>Erreur : nom de profil non valide.</translation>
    </message>
    <message id="zpk-22134">
        <source>Error: Profile configuration invalid.</source>
        <translation>Erreur : configuration du profil non valide.</translation>
    </message>
    <message id="zpk-22135">
        <source>Error: Unable to delete profile.</source>
        <translation>Erreur : impossible de supprimer le profil.</translation>
    </message>
    <message id="zpk-22136">
        <source>Error: Invalid EAP type.</source>
        <translation>Erreur : type EAP non valide.</translation>
    </message>
    <message id="zpk-22137">
        <source>Error: Invalid WEP type.</source>
        <translation>Erreur : type WEP non valide.</translation>
    </message>
    <message id="zpk-22138">
        <source>Error: Unable to modify profile.</source>
        <translation>Erreur : impossible de modifier le profil.</translation>
    </message>
    <message id="zpk-22139">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="zpk-22140">
        <source>Profile:</source>
        <translation>Profil :</translation>
    </message>
    <message id="zpk-22141">
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message id="zpk-22142">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="zpk-22143">
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message id="zpk-22144">
        <source>File Name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message id="zpk-22145">
        <source>Select Cert</source>
        <translation>Sélectionner un certificat</translation>
    </message>
    <message id="zpk-22146">
        <source>Error: Invalid certificate file name.</source>
        <translation>Erreur : nom de fichier de certificat non valide.</translation>
    </message>
    <message id="zpk-22147">
        <source>Error: The profile was renamed or deleted since it was loaded. The stored profiles are shown again.</source>
        <translation>Erreur : le profil a été renommé ou supprimé depuis son chargement. Les profils enregistrés sont de nouveau affichés.</translation>
    </message>
    <message id="zpk-22148">
        <source>Changed, not committed yet</source>
        <translation>Modifié, pas encore appliqué</translation>
    </message>
    <message id="zpk-22149">
        <source>Too long for this field: not taken</source>
        <translation>Trop long pour ce champ : non accepté</translation>
    </message>
</context>
</TS>
