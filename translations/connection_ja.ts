<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="zpk-791">
        <source>Status: </source>
        <translation>状態: </translation>
    </message>
    <message id="zpk-770">
        <source>Down</source>
        <translation>ダウン</translation>
    </message>
    <message id="zpk-772">
        <source>Not Associated</source>
        <translation>未アソシエート</translation>
    </message>
    <message id="zpk-805">
        <source>FCC Test Mode</source>
        <translation>FCC テスト モード</translation>
    </message>
    <message id="zpk-769">
        <source>Not MRW card</source>
        <translation>MRW カードではありません</translation>
    </message>
    <message id="zpk-771">
        <source>Externally Disabled</source>
        <translation>外部で無効化</translation>
    </message>
    <message id="zpk-809">
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message id="zpk-810">
        <source>Initializing</source>
        <translation>初期化中</translation>
    </message>
    <message id="zpk-808">
        <source>Radio Disabled</source>
        <translation>無線が無効</translation>
    </message>
    <message id="zpk-1282">
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message id="zpk-1301">
        <source>---.---.---.---</source>
        <translation>---.---.---.---</translation>
    </message>
    <message id="zpk-1289">
        <source>Signal Strength: </source>
        <translation>信号強度: </translation>
    </message>
    <message id="zpk-775">
        <source>LEAP Authenticated</source>
        <translation>LEAP 認証済み</translation>
    </message>
    <message id="zpk-776">
        <source>EAP-FAST Authenticated</source>
        <translation>EAP-FAST 認証済み</translation>
    </message>
    <message id="zpk-777">
        <source>MS-PEAP Authenticated</source>
        <translation>MS-PEAP 認証済み</translation>
    </message>
    <message id="zpk-778">
        <source>PEAP-GTC Authenticated</source>
        <translation>PEAP-GTC 認証済み</translation>
    </message>
    <message id="zpk-779">
        <source>EAP-TLS Authenticated</source>
        <translation>EAP-TLS 認証済み</translation>
    </message>
    <message id="zpk-780">
        <source>EAP-TTLS Authenticated</source>
        <translation>EAP-TTLS 認証済み</translation>
    </message>
    <message id="zpk-807">
        <source>PEAP-TLS Authenticated</source>
        <translation>PEAP-TLS 認証済み</translation>
    </message>
    <message id="zpk-21001">
        <source>Status: Associated to </source>
        <translation>状態: アソシエート済み: </translation>
    </message>
    <message id="zpk-21002">
        <source>Associated to </source>
        <translation>アソシエート済み: </translation>
    </message>
    <message id="zpk-21003">
        <source>Status: Connected to </source>
        <translation>状態: 接続済み: </translation>
    </message>
    <message id="zpk-21004">
        <source>Connected to </source>
        <translation>接続済み: </translation>
    </message>
    <message id="zpk-21005">
        <source>Status: Authenticated to </source>
        <translation>状態: 認証済み: </translation>
    </message>
    <message id="zpk-21006">
        <source>Authenticated to </source>
        <translation>認証済み: </translation>
    </message>
    <message id="zpk-21007">
        <source> to </source>
        <translation>: </translation>
    </message>
    <message id="zpk-21008">
        <source>Ping Running...</source>
        <translation>Ping を実行中...</translation>
    </message>
    <message id="zpk-21009">
        <source>Advanced</source>
        <translation>詳細設定</translation>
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
        <translation>信号強度アイコン</translation>
    </message>
    <message id="zpk-788">
        <source>Active Profile:</source>
        <translation>アクティブなプロファイル:</translation>
    </message>
    <message id="zpk-1030">
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message id="zpk-21013">
        <source>Auto Profile</source>
        <translation>自動プロファイル</translation>
    </message>
    <message id="zpk-21014">
        <source>ThirdPartyConfig</source>
        <translation>ThirdPartyConfig</translation>
    </message>
    <message id="zpk-21015">
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message id="zpk-21016">
        <source>Warning: Reboot Required to change profile.</source>
        <translation>警告: プロファイルを変更するには再起動が必要です。</translation>
    </message>
    <message id="zpk-21017">
        <source>CCKM is disabled when CCX is Off. This will cause this profile to not work properly</source>
        <translation>CCX がオフの場合、CCKM は無効になります。このプロファイルは正しく動作しません</translation>
    </message>
    <message id="zpk-21018">
        <source>Manage Devices</source>
        <translation>デバイスの管理</translation>
    </message>
    <message id="zpk-21019">
        <source>Discoverable</source>
        <translation>検出可能</translation>
    </message>
    <message id="zpk-21020">
        <source>Refresh</source>
        <translation>最新の情報に更新</translation>
    </message>
    <message id="zpk-21021">
        <source>Configure</source>
        <translation>構成</translation>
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
        <translation>セキュリティ</translation>
    </message>
    <message id="zpk-21025">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="zpk-21026">
        <source>Error: Maximum amount of profiles reached.</source>
        <translation>エラー: プロファイルの最大数に達しました。</translation>
    </message>
    <message id="zpk-21027">
        <source>Unable to Configure an SSID with both WPA2 and TKIP</source>
        <translation>WPA2 と TKIP の両方を使う SSID は構成できません</translation>
    </message>
    <message id="zpk-21028">
        <source>Create a new profile?
  SSID: </source>
        <translation>新しいプロファイルを作成しますか?
  SSID: </translation>
    </message>
    <message id="zpk-21029">
        <source>
  Encryption: </source>
        <translation>
  暗号化: </translation>
    </message>
    <message id="zpk-21030">
        <source>
  EAP Type: </source>
        <translation>
  EAP の種類: </translation>
    </message>
    <message id="zpk-21031">
        <source>

You may be prompted to enter
credentials or keys.</source>
        <translation>

資格情報またはキーの入力を
求められる場合があります。</translation>
    </message>
    <message id="zpk-21032">
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message id="zpk-21033">
        <source>Enter a unique name for this profile:</source>
        <translation>このプロファイルの一意の名前を入力してください:</translation>
    </message>
    <message id="zpk-21034">
        <source>Create a unique name for the profile.</source>
        <translation>プロファイルの一意の名前を作成してください。</translation>
    </message>
    <message id="zpk-21035">
        <source>ERROR: Max amount of profiles reached.</source>
        <translation>エラー: プロファイルの最大数に達しました。</translation>
    </message>
    <message id="zpk-21036">
        <source>ERROR: adding new profile.</source>
        <translation>エラー: 新しいプロファイルを追加できませんでした。</translation>
    </message>
    <message id="zpk-21037">
        <source>Profile Name</source>
        <translation>プロファイル名</translation>
    </message>
    <message id="zpk-21038">
        <source>Networks</source>
        <translation>ネットワーク</translation>
    </message>
    <message id="zpk-21039">
        <source>Profile name</source>
        <translation>プロファイル名</translation>
    </message>
    <message id="zpk-21040">
        <source>Active profile</source>
        <translation>アクティブなプロファイル</translation>
    </message>
</context>
</TS>
