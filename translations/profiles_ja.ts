<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="zpk-1798">
        <source>Roam Trigger</source>
        <translation>ローミング トリガー</translation>
    </message>
    <message id="zpk-1799">
        <source>Roam Delta</source>
        <translation>ローミング デルタ</translation>
    </message>
    <message id="zpk-1800">
        <source>Roam Period</source>
        <translation>ローミング間隔</translation>
    </message>
    <message id="zpk-1801">
        <source>BG Channel Set</source>
        <translation>BG チャネル セット</translation>
    </message>
    <message id="zpk-1802">
        <source>DFS Channels</source>
        <translation>DFS チャネル</translation>
    </message>
    <message id="zpk-1892">
        <source>DFS Scan Time</source>
        <translation>DFS スキャン時間</translation>
    </message>
    <message id="zpk-1880">
        <source>Ad Hoc Channel</source>
        <translation>アドホック チャネル</translation>
    </message>
    <message id="zpk-1803">
        <source>Aggressive Scan</source>
        <translation>積極的スキャン</translation>
    </message>
    <message id="zpk-1804">
        <source>CCX features</source>
        <translation>CCX 機能</translation>
    </message>
    <message id="zpk-1805">
        <source>WMM</source>
        <translation>WMM</translation>
    </message>
    <message id="zpk-1806">
        <source>Auth Server</source>
        <translation>認証サーバー</translation>
    </message>
    <message id="zpk-1881">
        <source>TTLS Inner Method</source>
        <translation>TTLS 内部方式</translation>
    </message>
    <message id="zpk-1877">
        <source>PMK Caching</source>
        <translation>PMK キャッシュ</translation>
    </message>
    <message id="zpk-1807">
        <source>TX Diversity</source>
        <translation>送信ダイバーシティ</translation>
    </message>
    <message id="zpk-1808">
        <source>RX Diversity</source>
        <translation>受信ダイバーシティ</translation>
    </message>
    <message id="zpk-1809">
        <source>Frag Thresh</source>
        <translation>フラグメントしきい値</translation>
    </message>
    <message id="zpk-1810">
        <source>RTS Thresh</source>
        <translation>RTS しきい値</translation>
    </message>
    <message id="zpk-1811">
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message id="zpk-1812">
        <source>Tray Icon</source>
        <translation>トレイ アイコン</translation>
    </message>
    <message id="zpk-1814">
        <source>Admin Password</source>
        <translation>管理者パスワード</translation>
    </message>
    <message id="zpk-1815">
        <source>Auth Timeout</source>
        <translation>認証タイムアウト</translation>
    </message>
    <message id="zpk-1816">
        <source>Certs Path</source>
        <translation>証明書のパス</translation>
    </message>
    <message id="zpk-798">
        <source>Auto Profile</source>
        <translation>自動プロファイル</translation>
    </message>
    <message id="zpk-22001">
        <source>Globals</source>
        <translation>グローバル</translation>
    </message>
    <message id="zpk-22002">
        <source>Supplicant</source>
        <translation>サプリカント</translation>
    </message>
    <message id="zpk-22003">
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message id="zpk-22004">
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message id="zpk-22005">
        <source>Commit</source>
        <translation>適用</translation>
    </message>
    <message id="zpk-22006">
        <source>Channels</source>
        <translation>チャネル</translation>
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
        <translation>%1 秒</translation>
    </message>
    <message id="zpk-22010">
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message id="zpk-22011">
        <source>Full</source>
        <translation>すべて</translation>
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
        <translation>オフ</translation>
    </message>
    <message id="zpk-22015">
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message id="zpk-22016">
        <source>Optimized</source>
        <translation>最適化</translation>
    </message>
    <message id="zpk-22017">
        <source>Type 1</source>
        <translation>タイプ 1</translation>
    </message>
    <message id="zpk-22018">
        <source>Type 2</source>
        <translation>タイプ 2</translation>
    </message>
    <message id="zpk-22019">
        <source>Auto-EAP</source>
        <translation>自動 EAP</translation>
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
        <translation>標準</translation>
    </message>
    <message id="zpk-22026">
        <source>OPMK</source>
        <translation>OPMK</translation>
    </message>
    <message id="zpk-22027">
        <source>Main Only</source>
        <translation>メインのみ</translation>
    </message>
    <message id="zpk-22028">
        <source>Aux Only</source>
        <translation>補助のみ</translation>
    </message>
    <message id="zpk-22029">
        <source>Main only</source>
        <translation>メインのみ</translation>
    </message>
    <message id="zpk-22030">
        <source>Aux only</source>
        <translation>補助のみ</translation>
    </message>
    <message id="zpk-22031">
        <source>On-start on Main</source>
        <translation>オン (メインから開始)</translation>
    </message>
    <message id="zpk-22032">
        <source>On-start on Aux</source>
        <translation>オン (補助から開始)</translation>
    </message>
    <message id="zpk-22033">
        <source>Not Available</source>
        <translation>利用不可</translation>
    </message>
    <message id="zpk-22034">
        <source>Kestu</source>
        <translation>Kestu</translation>
    </message>
    <message id="zpk-22035">
        <source>Third Party</source>
        <translation>サードパーティ</translation>
    </message>
    <message id="zpk-22036">
        <source>CCKM will be disabled when CCX is Off.</source>
        <translation>CCX がオフの場合、CCKM は無効になります。</translation>
    </message>
    <message id="zpk-22037">
        <source>The radio must be re-enabled for the changes to take effect.</source>
        <translation>変更を有効にするには、無線を再度有効にする必要があります。</translation>
    </message>
    <message id="zpk-22038">
        <source>Driver reload or reboot required</source>
        <translation>ドライバーの再読み込みまたは再起動が必要です</translation>
    </message>
    <message id="zpk-22039">
        <source>The administrator password must not be empty.</source>
        <translation>管理者パスワードを空にすることはできません。</translation>
    </message>
    <message id="zpk-22040">
        <source>Changes NOT saved. Commit Changes?</source>
        <translation>変更は保存されていません。変更を適用しますか?</translation>
    </message>
    <message id="zpk-22041">
        <source>Error saving global settings.</source>
        <translation>グローバル設定の保存中にエラーが発生しました。</translation>
    </message>
    <message id="zpk-22042">
        <source>DFS Scan Time must be between 20 and 500.</source>
        <translation>DFS スキャン時間は 20 から 500 の範囲で指定してください。</translation>
    </message>
    <message id="zpk-22043">
        <source>Fragmentation Threshold must be between 256 and 2346.</source>
        <translation>フラグメントしきい値は 256 から 2346 の範囲で指定してください。</translation>
    </message>
    <message id="zpk-22044">
        <source>RTS Threshold must be between 0 and 2347.</source>
        <translation>RTS しきい値は 0 から 2347 の範囲で指定してください。</translation>
    </message>
    <message id="zpk-22045">
        <source>Channel Select</source>
        <translation>チャネルの選択</translation>
    </message>
    <message id="zpk-22046">
        <source>Channel %1</source>
        <translation>チャネル %1</translation>
    </message>
    <message id="zpk-22047">
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message id="zpk-22048">
        <source>Profile Name</source>
        <translation>プロファイル名</translation>
    </message>
    <message id="zpk-22049">
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message id="zpk-22050">
        <source>Client Name</source>
        <translation>クライアント名</translation>
    </message>
    <message id="zpk-22051">
        <source>Tx Power</source>
        <translation>送信電力</translation>
    </message>
    <message id="zpk-22052">
        <source>Power Save</source>
        <translation>省電力</translation>
    </message>
    <message id="zpk-22053">
        <source>Radio Mode</source>
        <translation>無線モード</translation>
    </message>
    <message id="zpk-22054">
        <source>Auth Type</source>
        <translation>認証の種類</translation>
    </message>
    <message id="zpk-22055">
        <source>Maximum</source>
        <translation>最大</translation>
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
        <translation>最大</translation>
    </message>
    <message id="zpk-22059">
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message id="zpk-22060">
        <source>B Rates Only</source>
        <translation>B レートのみ</translation>
    </message>
    <message id="zpk-22061">
        <source>BG Rates Full</source>
        <translation>BG レート (すべて)</translation>
    </message>
    <message id="zpk-22062">
        <source>G Rates Only</source>
        <translation>G レートのみ</translation>
    </message>
    <message id="zpk-22063">
        <source>BG subset</source>
        <translation>BG サブセット</translation>
    </message>
    <message id="zpk-22064">
        <source>A Rates Only</source>
        <translation>A レートのみ</translation>
    </message>
    <message id="zpk-22065">
        <source>ABG Rates Full</source>
        <translation>ABG レート (すべて)</translation>
    </message>
    <message id="zpk-22066">
        <source>BGA Rates Full</source>
        <translation>BGA レート (すべて)</translation>
    </message>
    <message id="zpk-22067">
        <source>Ad Hoc</source>
        <translation>アドホック</translation>
    </message>
    <message id="zpk-22068">
        <source>GN Rates Only</source>
        <translation>GN レートのみ</translation>
    </message>
    <message id="zpk-22069">
        <source>AN Rates Only</source>
        <translation>AN レートのみ</translation>
    </message>
    <message id="zpk-22070">
        <source>ABGN Rates Full</source>
        <translation>ABGN レート (すべて)</translation>
    </message>
    <message id="zpk-22071">
        <source>BGAN Rates Full</source>
        <translation>BGAN レート (すべて)</translation>
    </message>
    <message id="zpk-22072">
        <source>BGN Rates Full</source>
        <translation>BGN レート (すべて)</translation>
    </message>
    <message id="zpk-22073">
        <source>Open</source>
        <translation>オープン</translation>
    </message>
    <message id="zpk-22074">
        <source>Shared</source>
        <translation>共有</translation>
    </message>
    <message id="zpk-22075">
        <source>LEAP</source>
        <translation>LEAP</translation>
    </message>
    <message id="zpk-22076">
        <source>Use Full MS Store</source>
        <translation>MS ストア全体を使用</translation>
    </message>
    <message id="zpk-22077">
        <source>[Installed cert.]</source>
        <translation>[インストール済み証明書]</translation>
    </message>
    <message id="zpk-22078">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="zpk-22079">
        <source>Warning: Reboot Required after radio mode change.</source>
        <translation>警告: 無線モードの変更後に再起動が必要です。</translation>
    </message>
    <message id="zpk-22080">
        <source>Error: You must select at least one profile for auto profile!</source>
        <translation>エラー: 自動プロファイルには少なくとも 1 つのプロファイルを選択してください。</translation>
    </message>
    <message id="zpk-22081">
        <source>Can't delete, active profile</source>
        <translation>アクティブなプロファイルは削除できません</translation>
    </message>
    <message id="zpk-22082">
        <source>Delete Profile?</source>
        <translation>プロファイルを削除しますか?</translation>
    </message>
    <message id="zpk-22083">
        <source>Confirm Profile Delete</source>
        <translation>プロファイルの削除の確認</translation>
    </message>
    <message id="zpk-22084">
        <source>WPA</source>
        <translation>WPA</translation>
    </message>
    <message id="zpk-22085">
        <source>Encryption</source>
        <translation>暗号化</translation>
    </message>
    <message id="zpk-22086">
        <source>WAPI</source>
        <translation>WAPI</translation>
    </message>
    <message id="zpk-22087">
        <source>Authentication</source>
        <translation>認証</translation>
    </message>
    <message id="zpk-22088">
        <source>Fast Reauth</source>
        <translation>高速再認証</translation>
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
        <translation>なし</translation>
    </message>
    <message id="zpk-22107">
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message id="zpk-22108">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="zpk-22109">
        <source>PAC Filename</source>
        <translation>PAC ファイル名</translation>
    </message>
    <message id="zpk-22110">
        <source>PAC Password</source>
        <translation>PAC パスワード</translation>
    </message>
    <message id="zpk-22111">
        <source>CA Cert</source>
        <translation>CA 証明書</translation>
    </message>
    <message id="zpk-22112">
        <source>User Cert</source>
        <translation>ユーザー証明書</translation>
    </message>
    <message id="zpk-22113">
        <source>Passphrase</source>
        <translation>パスフレーズ</translation>
    </message>
    <message id="zpk-22114">
        <source>WEP Key1:</source>
        <translation>WEP キー 1:</translation>
    </message>
    <message id="zpk-22115">
        <source>WEP Key2:</source>
        <translation>WEP キー 2:</translation>
    </message>
    <message id="zpk-22116">
        <source>WEP Key3:</source>
        <translation>WEP キー 3:</translation>
    </message>
    <message id="zpk-22117">
        <source>WEP Key4:</source>
        <translation>WEP キー 4:</translation>
    </message>
    <message id="zpk-22118">
        <source>TX Key</source>
        <translation>送信キー</translation>
    </message>
    <message id="zpk-22119">
        <source>Error: Must select WPA type.</source>
        <translation>エラー: WPA の種類を選択してください。</translation>
    </message>
    <message id="zpk-22120">
        <source>Error: Must select WPA type or WEP.</source>
        <translation>エラー: WPA の種類または WEP を選択してください。</translation>
    </message>
    <message id="zpk-22121">
        <source>Error: Must select WPA type and Authentication type.</source>
        <translation>エラー: WPA の種類と認証の種類を選択してください。</translation>
    </message>
    <message id="zpk-22122">
        <source>Error: Must select Authenticaion type and Encryption.</source>
        <translation>エラー: 認証の種類と暗号化を選択してください。</translation>
    </message>
    <message id="zpk-22123">
        <source>Error: Must select Encryption.</source>
        <translation>エラー: 暗号化を選択してください。</translation>
    </message>
    <message id="zpk-22124">
        <source>Error: Must select Authentication type.</source>
        <translation>エラー: 認証の種類を選択してください。</translation>
    </message>
    <message id="zpk-22125">
        <source>Error: Passphrase must be between 8 and 64 characters long.</source>
        <translation>エラー: パスフレーズは 8 から 64 文字で指定してください。</translation>
    </message>
    <message id="zpk-22126">
        <source>Error: Can either select None or WEP for AD HOC mode.</source>
        <translation>エラー: アドホック モードでは [なし] または WEP のみ選択できます。</translation>
    </message>
    <message id="zpk-22127">
        <source>Error: Cannot select "Shared" without using "WEP".</source>
        <translation>エラー: "WEP" を使用せずに "共有" を選択することはできません。</translation>
    </message>
    <message id="zpk-22128">
        <source>PSK must be hexadecimal chars only (0-9,a-f)</source>
        <translation>PSK には 16 進文字 (0-9、a-f) のみ使用できます</translation>
    </message>
    <message id="zpk-22129">
        <source>Error: Invalid Tx KEY .</source>
        <translation>エラー: 送信キーが無効です。</translation>
    </message>
    <message id="zpk-22130">
        <source>Error: CCKM needs TKIP/AES with WPA/WPA2, or AES-CCMP with WPA2.</source>
        <translation>エラー: CCKM には WPA/WPA2 での TKIP/AES、または WPA2 での AES-CCMP が必要です。</translation>
    </message>
    <message id="zpk-22131">
        <source>Hex keys are 10 or 26 digits.
ASCII keys are 5 or 13 characters.</source>
        <translation>16 進キーは 10 桁または 26 桁です。
ASCII キーは 5 文字または 13 文字です。</translation>
    </message>
    <message id="zpk-22132">
        <source>Error: The EAP-FAST password takes at most 33 characters.</source>
        <translation>エラー: EAP-FAST のパスワードは 33 文字以内で指定してください。</translation>
    </message>
    <message id="zpk-22133">
        <source>Error: Profile name invalid.</source>
        <translation>エラー: プロファイル名が無効です。</translation>
    </message>
    <message id="zpk-22134">
        <source>Error: Profile configuration invalid.</source>
        <translation>エラー: プロファイルの構成が無効です。</translation>
    </message>
    <message id="zpk-22135">
        <source>Error: Unable to delete profile.</source>
        <translation>エラー: プロファイルを削除できません。</translation>
    </message>
    <message id="zpk-22136">
        <source>Error: Invalid EAP type.</source>
        <translation>エラー: EAP の種類が無効です。</translation>
    </message>
    <message id="zpk-22137">
        <source>Error: Invalid WEP type.</source>
        <translation>エラー: WEP の種類が無効です。</translation>
    </message>
    <message id="zpk-22138">
        <source>Error: Unable to modify profile.</source>
        <translation>エラー: プロファイルを変更できません。</translation>
    </message>
    <message id="zpk-22139">
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message id="zpk-22140">
        <source>Profile:</source>
        <translation>プロファイル:</translation>
    </message>
    <message id="zpk-22141">
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message id="zpk-22142">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="zpk-22143">
        <source>Value:</source>
        <translation>値:</translation>
    </message>
    <message id="zpk-22144">
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message id="zpk-22145">
        <source>Select Cert</source>
        <translation>証明書の選択</translation>
    </message>
    <message id="zpk-22146">
        <source>Error: Invalid certificate file name.</source>
        <translation>エラー: 証明書のファイル名が無効です。</translation>
    </message>
    <message id="zpk-22147">
        <source>Error: The profile was renamed or deleted since it was loaded. The stored profiles are shown again.</source>
        <translation>エラー: プロファイルは読み込み後に名前が変更されたか削除されました。保存されているプロファイルを再表示します。</translation>
    </message>
    <message id="zpk-22148">
        <source>Changed, not committed yet</source>
        <translation>変更済み、まだ適用されていません</translation>
    </message>
    <message id="zpk-22149">
        <source>Too long for this field: not taken</source>
        <translation>このフィールドには長すぎます: 受け付けられません</translation>
    </message>
</context>
</TS>
