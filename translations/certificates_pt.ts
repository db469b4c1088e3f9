<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="zpk-22901">
        <source>Certificates</source>
        <translation>Certificados</translation>
    </message>
    <message id="zpk-22902">
        <source>Root</source>
        <translation>Raiz</translation>
    </message>
    <message id="zpk-22903">
        <source>Middle</source>
        <translation>Intermediárias</translation>
    </message>
    <message id="zpk-22904">
        <source>User Cert</source>
        <translation>Cert. de usuário</translation>
    </message>
    <message id="zpk-22905">
        <source>Input File</source>
        <translation>Arquivo</translation>
    </message>
    <message id="zpk-22906">
        <source>Input a certificate name to use.</source>
        <translation>Digite o nome do certificado a usar.</translation>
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
        <translation>Nenhum cert. selecionado</translation>
    </message>
    <message id="zpk-22910">
        <source>Expires</source>
        <translation>Expira em</translation>
    </message>
    <message id="zpk-22911">
        <source>Unreadable certificate</source>
        <translation>Certificado ilegível</translation>
    </message>
    <message id="zpk-22912">
        <source>expired</source>
        <translation>expirado</translation>
    </message>
</context>
</TS>
