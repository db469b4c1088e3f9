<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="zpk-22901">
        <source>Certificates</source>
        <translation>憑證</translation>
    </message>
    <message id="zpk-22902">
        <source>Root</source>
        <translation>根</translation>
    </message>
    <message id="zpk-22903">
        <source>Middle</source>
        <translation>中繼</translation>
    </message>
    <message id="zpk-22904">
        <source>User Cert</source>
        <translation>使用者憑證</translation>
    </message>
    <message id="zpk-22905">
        <source>Input File</source>
        <translation>輸入檔案</translation>
    </message>
    <message id="zpk-22906">
        <source>Input a certificate name to use.</source>
        <translation>輸入要使用的憑證名稱。</translation>
    </message>
    <message id="zpk-22907">
        <source>Issued By</source>
        <translation>簽發者</translation>
    </message>
    <message id="zpk-22908">
        <source>Issued To</source>
        <translation>簽發對象</translation>
    </message>
    <message id="zpk-22909">
        <source>No cert. selected</source>
        <translation>未選取憑證</translation>
    </message>
    <message id="zpk-22910">
        <source>Expires</source>
        <translation>到期日</translation>
    </message>
    <message id="zpk-22911">
        <source>Unreadable certificate</source>
        <translation>無法讀取的憑證</translation>
    </message>
    <message id="zpk-22912">
        <source>expired</source>
        <translation>已過期</translation>
    </message>
</context>
</TS>
