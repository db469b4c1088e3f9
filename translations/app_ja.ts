<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="zpk-3">
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message id="zpk-1537">
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message id="zpk-2308">
        <source>Kestu Connection Manager reads and checks certificates with OpenSSL, the cryptography toolkit of the OpenSSL Project (https://www.openssl.org/), used under the Apache License 2.0. OpenSSL grew out of SSLeay, the cryptographic library written by Eric Young and Tim Hudson. Our thanks go to them and to every contributor to the project.</source>
        <translation>Kestu Connection Manager は、OpenSSL プロジェクト (https://www.openssl.org/) の暗号化ツールキットである OpenSSL を Apache License 2.0 に基づいて使用し、証明書の読み取りと検証を行っています。OpenSSL は、Eric Young と Tim Hudson が作成した暗号化ライブラリ SSLeay から生まれました。両氏と、このプロジェクトに貢献したすべての方々に感謝いたします。</translation>
    </message>
    <message id="zpk-20001">
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
    <message id="zpk-20002">
        <source>Manage Profiles</source>
        <translation>プロファイルの管理</translation>
    </message>
    <message id="zpk-20003">
        <source>Admin Login</source>
        <translation>管理者ログイン</translation>
    </message>
    <message id="zpk-20004">
        <source>Login as an administrator to modify and create profiles and global settings.</source>
        <translation>プロファイルとグローバル設定を変更または作成するには、管理者としてログインしてください。</translation>
    </message>
    <message id="zpk-20005">
        <source>Enter Admin Password:</source>
        <translation>管理者パスワード:</translation>
    </message>
    <message id="zpk-20006">
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message id="zpk-20007">
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message id="zpk-20008">
        <source>You must run ZPK as an administrator in order to configure ZPK settings.</source>
        <translation>ZPK の設定を構成するには、ZPK を管理者として実行する必要があります。</translation>
    </message>
    <message id="zpk-20009">
        <source>Incorrect Password</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message id="zpk-20010">
        <source>Enter Password to configure.</source>
        <translation>構成するにはパスワードを入力してください。</translation>
    </message>
    <message id="zpk-20011">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="zpk-20012">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="zpk-20013">
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message id="zpk-20014">
        <source>ZPK: </source>
        <translation>ZPK: </translation>
    </message>
    <message id="zpk-20015">
        <source>Driver: </source>
        <translation>ドライバー: </translation>
    </message>
    <message id="zpk-20016">
        <source>NVRAM: </source>
        <translation>NVRAM: </translation>
    </message>
    <message id="zpk-20017">
        <source>Firmware: </source>
        <translation>ファームウェア: </translation>
    </message>
    <message id="zpk-20018">
        <source>Supplicant: </source>
        <translation>サプリカント: </translation>
    </message>
    <message id="zpk-20019">
        <source>Build Version: </source>
        <translation>ビルド バージョン: </translation>
    </message>
    <message id="zpk-20020">
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message id="zpk-20021">
        <source>Unable to execute link!</source>
        <translation>リンクを開けません。</translation>
    </message>
    <message id="zpk-20023">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="zpk-20024">
        <source>Acknowledgement</source>
        <translation>謝辞</translation>
    </message>
</context>
</TS>
