<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="zpk-3">
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message id="zpk-1537">
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message id="zpk-2308">
        <source>Kestu Connection Manager reads and checks certificates with OpenSSL, the cryptography toolkit of the OpenSSL Project (https://www.openssl.org/), used under the Apache License 2.0. OpenSSL grew out of SSLeay, the cryptographic library written by Eric Young and Tim Hudson. Our thanks go to them and to every contributor to the project.</source>
        <translation>Kestu Connection Manager lit et vérifie les certificats avec OpenSSL, la boîte à outils cryptographique du projet OpenSSL (https://www.openssl.org/), utilisée sous la licence Apache 2.0. OpenSSL est issu de SSLeay, la bibliothèque cryptographique écrite par Eric Young et Tim Hudson. Nos remerciements vont à eux et à toutes les personnes qui contribuent au projet.</translation>
    </message>
    <message id="zpk-20001">
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message id="zpk-20002">
        <source>Manage Profiles</source>
        <translation>Gérer les profils</translation>
    </message>
    <message id="zpk-20003">
        <source>Admin Login</source>
        <translation>Connexion administrateur</translation>
    </message>
    <message id="zpk-20004">
        <source>Login as an administrator to modify and create profiles and global settings.</source>
        <translation>Connectez-vous en tant qu'administrateur pour modifier et créer des profils et les paramètres globaux.</translation>
    </message>
    <message id="zpk-20005">
        <source>Enter Admin Password:</source>
        <translation>Mot de passe administrateur :</translation>
    </message>
    <message id="zpk-20006">
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message id="zpk-20007">
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message id="zpk-20008">
        <source>You must run ZPK as an administrator in order to configure ZPK settings.</source>
        <translation>Vous devez exécuter ZPK en tant qu'administrateur pour configurer les paramètres de ZPK.</translation>
    </message>
    <message id="zpk-20009">
        <source>Incorrect Password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message id="zpk-20010">
        <source>Enter Password to configure.</source>
        <translation>Saisissez le mot de passe pour configurer.</translation>
    </message>
    <message id="zpk-20011">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="zpk-20012">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="zpk-20013">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="zpk-20014">
        <source>ZPK: </source>
        <translation>ZPK : </translation>
    </message>
    <message id="zpk-20015">
        <source>Driver: </source>
        <translation>Pilote : </translation>
    </message>
    <message id="zpk-20016">
        <source>NVRAM: </source>
        <translation>NVRAM : </translation>
    </message>
    <message id="zpk-20017">
        <source>Firmware: </source>
        <translation>Micrologiciel : </translation>
    </message>
    <message id="zpk-20018">
        <source>Supplicant: </source>
        <translation>Supplicant : </translation>
    </message>
    <message id="zpk-20019">
        <source>Build Version: </source>
        <translation>Version de build : </translation>
    </message>
    <message id="zpk-20020">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="zpk-20021">
        <source>Unable to execute link!</source>
        <translation>Impossible d'ouvrir le lien !</translation>
    </message>
    <message id="zpk-20023">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="zpk-20024">
        <source>Acknowledgement</source>
        <translation>Remerciements</translation>
    </message>
</context>
</TS>
