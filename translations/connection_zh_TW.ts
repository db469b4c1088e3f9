<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="zpk-791">
        <source>Status: </source>
        <translation>狀態: </translation>
    </message>
    <message id="zpk-770">
        <source>Down</source>
        <translation>已關閉</translation>
    </message>
    <message id="zpk-772">
        <source>Not Associated</source>
        <translation>未關聯</translation>
    </message>
    <message id="zpk-805">
        <source>FCC Test Mode</source>
        <translation>FCC 測試模式</translation>
    </message>
    <message id="zpk-769">
        <source>Not MRW card</source>
        <translation>非 MRW 網路卡</translation>
    </message>
    <message id="zpk-771">
        <source>Externally Disabled</source>
        <translation>已由外部停用</translation>
    </message>
    <message id="zpk-809">
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message id="zpk-810">
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message id="zpk-808">
        <source>Radio Disabled</source>
        <translation>無線電已停用</translation>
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
        <translation>訊號強度: </translation>
    </message>
    <message id="zpk-775">
        <source>LEAP Authenticated</source>
        <translation>已通過 LEAP 驗證</translation>
    </message>
    <message id="zpk-776">
        <source>EAP-FAST Authenticated</source>
        <translation>已通過 EAP-FAST 驗證</translation>
    </message>
    <message id="zpk-777">
        <source>MS-PEAP Authenticated</source>
        <translation>已通過 MS-PEAP 驗證</translation>
    </message>
    <message id="zpk-778">
        <source>PEAP-GTC Authenticated</source>
        <translation>已通過 PEAP-GTC 驗證</translation>
    </message>
    <message id="zpk-779">
        <source>EAP-TLS Authenticated</source>
        <translation>已通過 EAP-TLS 驗證</translation>
    </message>
    <message id="zpk-780">
        <source>EAP-TTLS Authenticated</source>
        <translation>已通過 EAP-TTLS 驗證</translation>
    </message>
    <message id="zpk-807">
        <source>PEAP-TLS Authenticated</source>
        <translation>已通過 PEAP-TLS 驗證</translation>
    </message>
    <message id="zpk-21001">
        <source>Status: Associated to </source>
        <translation>狀態: 已關聯至 </translation>
    </message>
    <message id="zpk-21002">
        <source>Associated to </source>
        <translation>已關聯至 </translation>
    </message>
    <message id="zpk-21003">
        <source>Status: Connected to </source>
        <translation>狀態: 已連線至 </translation>
    </message>
    <message id="zpk-21004">
        <source>Connected to </source>
        <translation>已連線至 </translation>
    </message>
    <message id="zpk-21005">
        <source>Status: Authenticated to </source>
        <translation>狀態: 已通過驗證，網路 </translation>
    </message>
    <message id="zpk-21006">
        <source>Authenticated to </source>
        <translation>已通過驗證，網路 </translation>
    </message>
    <message id="zpk-21007">
        <source> to </source>
        <translation>，網路 </translation>
    </message>
    <message id="zpk-21008">
        <source>Ping Running...</source>
        <translation>正在執行 Ping...</translation>
    </message>
    <message id="zpk-21009">
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message id="zpk-21010">
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message id="zpk-21011">
        <source>Bluetooth</source>
        <translation>藍牙</translation>
    </message>
    <message id="zpk-21012">
        <source>Signal strength icon</source>
        <translation>訊號強度圖示</translation>
    </message>
    <message id="zpk-788">
        <source>Active Profile:</source>
        <translation>使用中的設定檔:</translation>
    </message>
    <message id="zpk-1030">
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message id="zpk-21013">
        <source>Auto Profile</source>
        <translation>自動設定檔</translation>
    </message>
    <message id="zpk-21014">
        <source>ThirdPartyConfig</source>
        <translation>ThirdPartyConfig</translation>
    </message>
    <message id="zpk-21015">
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message id="zpk-21016">
        <source>Warning: Reboot Required to change profile.</source>
        <translation>警告: 必須重新開機才能變更設定檔。</translation>
    </message>
    <message id="zpk-21017">
        <source>CCKM is disabled when CCX is Off. This will cause this profile to not work properly</source>
        <translation>CCX 關閉時會停用 CCKM。此設定檔將無法正常運作</translation>
    </message>
    <message id="zpk-21018">
        <source>Manage Devices</source>
        <translation>管理裝置</translation>
    </message>
    <message id="zpk-21019">
        <source>Discoverable</source>
        <translation>可被探索</translation>
    </message>
    <message id="zpk-21020">
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message id="zpk-21021">
        <source>Configure</source>
        <translation>設定</translation>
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
        <translation>安全性</translation>
    </message>
    <message id="zpk-21025">
        <source>None</source>
        <translation>無</translation>
    </message>
    <message id="zpk-21026">
        <source>Error: Maximum amount of profiles reached.</source>
        <translation>錯誤: 已達設定檔數量上限。</translation>
    </message>
    <message id="zpk-21027">
        <source>Unable to Configure an SSID with both WPA2 and TKIP</source>
        <translation>無法設定同時使用 WPA2 與 TKIP 的 SSID</translation>
    </message>
    <message id="zpk-21028">
        <source>Create a new profile?
  SSID: </source>
        <translation>要建立新的設定檔嗎?
  SSID: </translation>
    </message>
    <message id="zpk-21029">
        <source>
  Encryption: </source>
        <translation>
  加密: </translation>
    </message>
    <message id="zpk-21030">
        <source>
  EAP Type: </source>
        <translation>
  EAP 類型: </translation>
    </message>
    <message id="zpk-21031">
        <source>

You may be prompted to enter
credentials or keys.</source>
        <translation>

系統可能會要求您輸入
認證或金鑰。</translation>
    </message>
    <message id="zpk-21032">
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message id="zpk-21033">
        <source>Enter a unique name for this profile:</source>
        <translation>輸入此設定檔的唯一名稱:</translation>
    </message>
    <message id="zpk-21034">
        <source>Create a unique name for the profile.</source>
        <translation>為設定檔建立唯一的名稱。</translation>
    </message>
    <message id="zpk-21035">
        <source>ERROR: Max amount of profiles reached.</source>
        <translation>錯誤: 已達設定檔數量上限。</translation>
    </message>
    <message id="zpk-21036">
        <source>ERROR: adding new profile.</source>
        <translation>錯誤: 無法新增設定檔。</translation>
    </message>
    <message id="zpk-21037">
        <source>Profile Name</source>
        <translation>設定檔名稱</translation>
    </message>
    <message id="zpk-21038">
        <source>Networks</source>
        <translation>網路</translation>
    </message>
    <message id="zpk-21039">
        <source>Profile name</source>
        <translation>設定檔名稱</translation>
    </message>
    <message id="zpk-21040">
        <source>Active profile</source>
        <translation>使用中的設定檔</translation>
    </message>
</context>
</TS>
