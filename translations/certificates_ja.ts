<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="zpk-22901">
        <source>Certificates</source>
        <translation>証明書</translation>
    </message>
    <message id="zpk-22902">
        <source>Root</source>
        <translation>ルート</translation>
    </message>
    <message id="zpk-22903">
        <source>Middle</source>
        <translation>中間</translation>
    </message>
    <message id="zpk-22904">
        <source>User Cert</source>
        <translation>ユーザー証明書</translation>
    </message>
    <message id="zpk-22905">
        <source>Input File</source>
        <translation>入力ファイル</translation>
    </message>
    <message id="zpk-22906">
        <source>Input a certificate name to use.</source>
        <translation>使用する証明書の名前を入力してください。</translation>
    </message>
    <message id="zpk-22907">
        <source>Issued By</source>
        <translation>発行者</translation>
    </message>
    <message id="zpk-22908">
        <source>Issued To</source>
        <translation>発行先</translation>
    </message>
    <message id="zpk-22909">
        <source>No cert. selected</source>
        <translation>証明書が選択されていません</translation>
    </message>
    <message id="zpk-22910">
        <source>Expires</source>
        <translation>有効期限</translation>
    </message>
    <message id="zpk-22911">
        <source>Unreadable certificate</source>
        <translation>読み取れない証明書</translation>
    </message>
    <message id="zpk-22912">
        <source>expired</source>
        <translation>期限切れ</translation>
    </message>
</context>
</TS>
