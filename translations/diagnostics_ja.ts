<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="zpk-23001">
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message id="zpk-23002">
        <source>Ping Tools</source>
        <translation>Ping ツール</translation>
    </message>
    <message id="zpk-23003">
        <source>Utilities</source>
        <translation>ユーティリティ</translation>
    </message>
    <message id="zpk-23004">
        <source>Profile: </source>
        <translation>プロファイル: </translation>
    </message>
    <message id="zpk-23005">
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message id="zpk-23006">
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message id="zpk-23007">
        <source>Beacon Period:</source>
        <translation>ビーコン間隔:</translation>
    </message>
    <message id="zpk-23008">
        <source>Bit Rate: </source>
        <translation>ビット レート: </translation>
    </message>
    <message id="zpk-23009">
        <source>IBSS Name: </source>
        <translation>IBSS 名: </translation>
    </message>
    <message id="zpk-23010">
        <source>[Unknown]</source>
        <translation>[不明]</translation>
    </message>
    <message id="zpk-23011">
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message id="zpk-23012">
        <source>AP Name: </source>
        <translation>AP 名: </translation>
    </message>
    <message id="zpk-23013">
        <source>Channel:</source>
        <translation>チャネル:</translation>
    </message>
    <message id="zpk-23014">
        <source>Tx Power:  </source>
        <translation>送信電力:  </translation>
    </message>
    <message id="zpk-23015">
        <source>DTIM: </source>
        <translation>DTIM: </translation>
    </message>
    <message id="zpk-23017">
        <source>Signal Quality: </source>
        <translation>信号品質: </translation>
    </message>
    <message id="zpk-23018">
        <source>Reg. Domain: </source>
        <translation>規制ドメイン: </translation>
    </message>
    <message id="zpk-23019">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="zpk-23020">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="zpk-23021">
        <source>Renew IP</source>
        <translation>IP の更新</translation>
    </message>
    <message id="zpk-23022">
        <source>Reconnect</source>
        <translation>再接続</translation>
    </message>
    <message id="zpk-23023">
        <source>Payload</source>
        <translation>ペイロード</translation>
    </message>
    <message id="zpk-23024">
        <source>Delay (ms)</source>
        <translation>遅延 (ms)</translation>
    </message>
    <message id="zpk-23025">
        <source>Timeout (ms)</source>
        <translation>タイムアウト (ms)</translation>
    </message>
    <message id="zpk-23026">
        <source> bytes</source>
        <translation> バイト</translation>
    </message>
    <message id="zpk-23027">
        <source>Dump Location...</source>
        <translation>ダンプの保存先...</translation>
    </message>
    <message id="zpk-23028">
        <source>Import/Export</source>
        <translation>インポート/エクスポート</translation>
    </message>
    <message id="zpk-23029">
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message id="zpk-23030">
        <source>Text(Low)</source>
        <translation>テキスト (低)</translation>
    </message>
    <message id="zpk-23031">
        <source>Text(Medium)</source>
        <translation>テキスト (中)</translation>
    </message>
    <message id="zpk-23032">
        <source>Text(High)</source>
        <translation>テキスト (高)</translation>
    </message>
    <message id="zpk-23033">
        <source>Serial(Low)</source>
        <translation>シリアル (低)</translation>
    </message>
    <message id="zpk-23034">
        <source>Serial(Medium)</source>
        <translation>シリアル (中)</translation>
    </message>
    <message id="zpk-23035">
        <source>Serial(High)</source>
        <translation>シリアル (高)</translation>
    </message>
    <message id="zpk-23037">
        <source>Invalid Device IP Address.</source>
        <translation>デバイスの IP アドレスが無効です。</translation>
    </message>
    <message id="zpk-23038">
        <source>Invalid Destination IP Address.</source>
        <translation>宛先の IP アドレスが無効です。</translation>
    </message>
    <message id="zpk-23039">
        <source>Invalid Ping Delay</source>
        <translation>Ping の遅延が無効です</translation>
    </message>
    <message id="zpk-23040">
        <source>Invalid Ping Timeout</source>
        <translation>Ping のタイムアウトが無効です</translation>
    </message>
    <message id="zpk-23041">
        <source>MODIFICATION ERROR</source>
        <translation>変更エラー</translation>
    </message>
    <message id="zpk-23042">
        <source>Import from:</source>
        <translation>インポート元:</translation>
    </message>
    <message id="zpk-23043">
        <source>Export to:</source>
        <translation>エクスポート先:</translation>
    </message>
    <message id="zpk-23044">
        <source>Global Settings</source>
        <translation>グローバル設定</translation>
    </message>
    <message id="zpk-23045">
        <source>Third Party Config</source>
        <translation>サードパーティ構成</translation>
    </message>
    <message id="zpk-23046">
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message id="zpk-23047">
        <source>Add to existing</source>
        <translation>既存に追加</translation>
    </message>
    <message id="zpk-23048">
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message id="zpk-23049">
        <source>File Info</source>
        <translation>ファイル情報</translation>
    </message>
    <message id="zpk-23050">
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message id="zpk-23051">
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message id="zpk-23052">
        <source>[present]</source>
        <translation>[あり]</translation>
    </message>
    <message id="zpk-23053">
        <source>[absent]</source>
        <translation>[なし]</translation>
    </message>
    <message id="zpk-23054">
        <source> in file</source>
        <translation> (ファイル内)</translation>
    </message>
    <message id="zpk-23055">
        <source> in NQA</source>
        <translation> (NQA 内)</translation>
    </message>
    <message id="zpk-23056">
        <source>Nothing to export!</source>
        <translation>エクスポートするものがありません。</translation>
    </message>
    <message id="zpk-23057">
        <source>Error in exporting file</source>
        <translation>ファイルのエクスポート中にエラーが発生しました</translation>
    </message>
    <message id="zpk-23058">
        <source>Invalid config file</source>
        <translation>構成ファイルが無効です</translation>
    </message>
    <message id="zpk-23059">
        <source>Nothing to import!</source>
        <translation>インポートするものがありません。</translation>
    </message>
    <message id="zpk-23060">
        <source>Error in importing file</source>
        <translation>ファイルのインポート中にエラーが発生しました</translation>
    </message>
    <message id="zpk-23061">
        <source>Error in importing profile settings</source>
        <translation>プロファイル設定のインポート中にエラーが発生しました</translation>
    </message>
    <message id="zpk-23062">
        <source>Too many profiles.  Delete profiles or use Replace option.</source>
        <translation>プロファイルが多すぎます。プロファイルを削除するか、[置き換え] を使用してください。</translation>
    </message>
    <message id="zpk-23063">
        <source>Error in importing profiles (144)</source>
        <translation>プロファイルのインポート中にエラーが発生しました (144)</translation>
    </message>
    <message id="zpk-23064">
        <source>Error in importing global settings</source>
        <translation>グローバル設定のインポート中にエラーが発生しました</translation>
    </message>
    <message id="zpk-23065">
        <source>Error in importing third party settings</source>
        <translation>サードパーティ設定のインポート中にエラーが発生しました</translation>
    </message>
    <message id="zpk-23066">
        <source>Error in importing global config settings</source>
        <translation>グローバル構成設定のインポート中にエラーが発生しました</translation>
    </message>
    <message id="zpk-23067">
        <source>Error in importing third party config settings</source>
        <translation>サードパーティ構成設定のインポート中にエラーが発生しました</translation>
    </message>
    <message id="zpk-23068">
        <source>MRW files</source>
        <translation>MRW ファイル</translation>
    </message>
    <message id="zpk-23069">
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message id="zpk-23070">
        <source>Text Files</source>
        <translation>テキスト ファイル</translation>
    </message>
    <message id="zpk-23072">
        <source>Signal history</source>
        <translation>信号の履歴</translation>
    </message>
    <message id="zpk-23073">
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message id="zpk-23074">
        <source>Destination</source>
        <translation>宛先</translation>
    </message>
    <message id="zpk-23075">
        <source>Settings file</source>
        <translation>設定ファイル</translation>
    </message>
    <message id="zpk-23076">
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message id="zpk-23077">
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message id="zpk-23078">
        <source>Driver debug level</source>
        <translation>ドライバーのデバッグ レベル</translation>
    </message>
    <message id="zpk-23079">
        <source>Strength (dBm)</source>
        <translation>強度 (dBm)</translation>
    </message>
    <message id="zpk-23080">
        <source>Quality (%)</source>
        <translation>品質 (%)</translation>
    </message>
    <message id="zpk-23081">
        <source>Last 10 minutes</source>
        <translation>過去 10 分間</translation>
    </message>
    <message id="zpk-23082">
        <source>Result indicator</source>
        <translation>結果インジケーター</translation>
    </message>
    <message id="zpk-23083">
        <source>Client address</source>
        <translation>クライアント アドレス</translation>
    </message>
</context>
</TS>
