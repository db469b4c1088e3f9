<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="zpk-22901">
        <source>Certificates</source>
        <translation>Certificados</translation>
    </message>
    <message id="zpk-22902">
        <source>Root</source>
        <translation>Raíz</translation>
    </message>
    <message id="zpk-22903">
        <source>Middle</source>
        <translation>Intermedias</translation>
    </message>
    <message id="zpk-22904">
        <source>User Cert</source>
        <translation>Cert. de usuario</translation>
    </message>
    <message id="zpk-22905">
        <source>Input File</source>
        <translation>Archivo</translation>
    </message>
    <message id="zpk-22906">
        <source>Input a certificate name to use.</source>
        <translation>Escriba el nombre del certificado que desea usar.</translation>
    </message>
    <message id="zpk-22907">
        <source>Issued By</source>
        <translation>Emitido por</translation>
    </message>
    <message id="zpk-22908">
        <source>Issued To</source>
        <translation>Emitido para</translation>
    </message>
    <message id="zpk-22909">
        <source>No cert. selected</source>
        <translation>Ningún cert. seleccionado</translation>
    </message>
    <message id="zpk-22910">
        <source>Expires</source>
        <translation>Caduca</translation>
    </message>
    <message id="zpk-22911">
        <source>Unreadable certificate</source>
        <translation>Certificado ilegible</translation>
    </message>
    <message id="zpk-22912">
        <source>expired</source>
        <translation>caducado</translation>
    </message>
</context>
</TS>
