<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="zpk-23001">
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message id="zpk-23002">
        <source>Ping Tools</source>
        <translation>Ping 工具</translation>
    </message>
    <message id="zpk-23003">
        <source>Utilities</source>
        <translation>公用程式</translation>
    </message>
    <message id="zpk-23004">
        <source>Profile: </source>
        <translation>設定檔: </translation>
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
        <translation>信標週期:</translation>
    </message>
    <message id="zpk-23008">
        <source>Bit Rate: </source>
        <translation>位元速率: </translation>
    </message>
    <message id="zpk-23009">
        <source>IBSS Name: </source>
        <translation>IBSS 名稱: </translation>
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
        <translation>AP 名稱: </translation>
    </message>
    <message id="zpk-23013">
        <source>Channel:</source>
        <translation>頻道:</translation>
    </message>
    <message id="zpk-23014">
        <source>Tx Power:  </source>
        <translation>傳輸功率:  </translation>
    </message>
    <message id="zpk-23015">
        <source>DTIM: </source>
        <translation>DTIM: </translation>
    </message>
    <message id="zpk-23017">
        <source>Signal Quality: </source>
        <translation>訊號品質: </translation>
    </message>
    <message id="zpk-23018">
        <source>Reg. Domain: </source>
        <translation>管制網域: </translation>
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
        <translation>更新 IP</translation>
    </message>
    <message id="zpk-23022">
        <source>Reconnect</source>
        <translation>重新連線</translation>
    </message>
    <message id="zpk-23023">
        <source>Payload</source>
        <translation>酬載</translation>
    </message>
    <message id="zpk-23024">
        <source>Delay (ms)</source>
        <translation>延遲 (毫秒)</translation>
    </message>
    <message id="zpk-23025">
        <source>Timeout (ms)</source>
        <translation>逾時 (毫秒)</translation>
    </message>
    <message id="zpk-23026">
        <source> bytes</source>
        <translation> 位元組</translation>
    </message>
    <message id="zpk-23027">
        <source>Dump Location...</source>
        <translation>傾印位置...</translation>
    </message>
    <message id="zpk-23028">
        <source>Import/Export</source>
        <translation>匯入/匯出</translation>
    </message>
    <message id="zpk-23029">
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message id="zpk-23030">
        <source>Text(Low)</source>
        <translation>文字 (低)</translation>
    </message>
    <message id="zpk-23031">
        <source>Text(Medium)</source>
        <translation>文字 (中)</translation>
    </message>
    <message id="zpk-23032">
        <source>Text(High)</source>
        <translation>文字 (高)</translation>
    </message>
    <message id="zpk-23033">
        <source>Serial(Low)</source>
        <translation>序列 (低)</translation>
    </message>
    <message id="zpk-23034">
        <source>Serial(Medium)</source>
        <translation>序列 (中)</translation>
    </message>
    <message id="zpk-23035">
        <source>Serial(High)</source>
        <translation>序列 (高)</translation>
    </message>
    <message id="zpk-23037">
        <source>Invalid Device IP Address.</source>
        <translation>裝置 IP 位址無效。</translation>
    </message>
    <message id="zpk-23038">
        <source>Invalid Destination IP Address.</source>
        <translation>目的地 IP 位址無效。</translation>
    </message>
    <message id="zpk-23039">
        <source>Invalid Ping Delay</source>
        <translation>Ping 延遲無效</translation>
    </message>
    <message id="zpk-23040">
        <source>Invalid Ping Timeout</source>
        <translation>Ping 逾時無效</translation>
    </message>
    <message id="zpk-23041">
        <source>MODIFICATION ERROR</source>
        <translation>修改錯誤</translation>
    </message>
    <message id="zpk-23042">
        <source>Import from:</source>
        <translation>匯入來源:</translation>
    </message>
    <message id="zpk-23043">
        <source>Export to:</source>
        <translation>匯出至:</translation>
    </message>
    <message id="zpk-23044">
        <source>Global Settings</source>
        <translation>全域設定</translation>
    </message>
    <message id="zpk-23045">
        <source>Third Party Config</source>
        <translation>協力廠商設定</translation>
    </message>
    <message id="zpk-23046">
        <source>Profiles</source>
        <translation>設定檔</translation>
    </message>
    <message id="zpk-23047">
        <source>Add to existing</source>
        <translation>新增至現有項目</translation>
    </message>
    <message id="zpk-23048">
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message id="zpk-23049">
        <source>File Info</source>
        <translation>檔案資訊</translation>
    </message>
    <message id="zpk-23050">
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message id="zpk-23051">
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message id="zpk-23052">
        <source>[present]</source>
        <translation>[存在]</translation>
    </message>
    <message id="zpk-23053">
        <source>[absent]</source>
        <translation>[不存在]</translation>
    </message>
    <message id="zpk-23054">
        <source> in file</source>
        <translation> (檔案中)</translation>
    </message>
    <message id="zpk-23055">
        <source> in NQA</source>
        <translation> (NQA 中)</translation>
    </message>
    <message id="zpk-23056">
        <source>Nothing to export!</source>
        <translation>沒有可匯出的內容!</translation>
    </message>
    <message id="zpk-23057">
        <source>Error in exporting file</source>
        <translation>匯出檔案時發生錯誤</translation>
    </message>
    <message id="zpk-23058">
        <source>Invalid config file</source>
        <translation>設定檔案無效</translation>
    </message>
    <message id="zpk-23059">
        <source>Nothing to import!</source>
        <translation>沒有可匯入的內容!</translation>
    </message>
    <message id="zpk-23060">
        <source>Error in importing file</source>
        <translation>匯入檔案時發生錯誤</translation>
    </message>
    <message id="zpk-23061">
        <source>Error in importing profile settings</source>
        <translation>匯入設定檔設定時發生錯誤</translation>
    </message>
    <message id="zpk-23062">
        <source>Too many profiles.  Delete profiles or use Replace option.</source>
        <translation>設定檔過多。請刪除設定檔或使用「取代」選項。</translation>
    </message>
    <message id="zpk-23063">
        <source>Error in importing profiles (144)</source>
        <translation>匯入設定檔時發生錯誤 (144)</translation>
    </message>
    <message id="zpk-23064">
        <source>Error in importing global settings</source>
        <translation>匯入全域設定時發生錯誤</translation>
    </message>
    <message id="zpk-23065">
        <source>Error in importing third party settings</source>
        <translation>匯入協力廠商設定時發生錯誤</translation>
    </message>
    <message id="zpk-23066">
        <source>Error in importing global config settings</source>
        <translation>匯入全域組態設定時發生錯誤</translation>
    </message>
    <message id="zpk-23067">
        <source>Error in importing third party config settings</source>
        <translation>匯入協力廠商組態設定時發生錯誤</translation>
    </message>
    <message id="zpk-23068">
        <source>MRW files</source>
        <translation>MRW 檔案</translation>
    </message>
    <message id="zpk-23069">
        <source>All files</source>
        <translation>所有檔案</translation>
    </message>
    <message id="zpk-23070">
        <source>Text Files</source>
        <translation>文字檔</translation>
    </message>
    <message id="zpk-23072">
        <source>Signal history</source>
        <translation>訊號歷程記錄</translation>
    </message>
    <message id="zpk-23073">
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message id="zpk-23074">
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message id="zpk-23075">
        <source>Settings file</source>
        <translation>設定檔案</translation>
    </message>
    <message id="zpk-23076">
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message id="zpk-23077">
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message id="zpk-23078">
        <source>Driver debug level</source>
        <translation>驅動程式偵錯層級</translation>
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
        <translation>最近 10 分鐘</translation>
    </message>
    <message id="zpk-23082">
        <source>Result indicator</source>
        <translation>結果指示器</translation>
    </message>
    <message id="zpk-23083">
        <source>Client address</source>
        <translation>用戶端位址</translation>
    </message>
</context>
</TS>
