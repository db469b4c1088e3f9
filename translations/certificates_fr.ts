<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="zpk-22901">
        <source>Certificates</source>
        <translation>Certificats</translation>
    </message>
    <message id="zpk-22902">
        <source>Root</source>
        <translation>Racine</translation>
    </message>
    <message id="zpk-22903">
        <source>Middle</source>
        <translation>Intermédiaires</translation>
    </message>
    <message id="zpk-22904">
        <source>User Cert</source>
        <translation>Cert. utilisateur</translation>
    </message>
    <message id="zpk-22905">
        <source>Input File</source>
        <translation>Fichier</translation>
    </message>
    <message id="zpk-22906">
        <source>Input a certificate name to use.</source>
        <translation>Saisissez le nom du certificat à utiliser.</translation>
    </message>
    <message id="zpk-22907">
        <source>Issued By</source>
        <translation>Délivré par</translation>
    </message>
    <message id="zpk-22908">
        <source>Issued To</source>
        <translation>Délivré à</translation>
    </message>
    <message id="zpk-22909">
        <source>No cert. selected</source>
        <translation>Aucun cert. sélectionné</translation>
    </message>
    <message id="zpk-22910">
        <source>Expires</source>
        <translation>Expire le</translation>
    </message>
    <message id="zpk-22911">
        <source>Unreadable certificate</source>
        <translation>Certificat illisible</translation>
    </message>
    <message id="zpk-22912">
        <source>expired</source>
        <translation>expiré</translation>
    </message>
</context>
</TS>
