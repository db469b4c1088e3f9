<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="zpk-1798">
        <source>Roam Trigger</source>
        <translation>漫遊觸發值</translation>
    </message>
    <message id="zpk-1799">
        <source>Roam Delta</source>
        <translation>漫遊差值</translation>
    </message>
    <message id="zpk-1800">
        <source>Roam Period</source>
        <translation>漫遊週期</translation>
    </message>
    <message id="zpk-1801">
        <source>BG Channel Set</source>
        <translation>BG 頻道組</translation>
    </message>
    <message id="zpk-1802">
        <source>DFS Channels</source>
        <translation>DFS 頻道</translation>
    </message>
    <message id="zpk-1892">
        <source>DFS Scan Time</source>
        <translation>DFS 掃描時間</translation>
    </message>
    <message id="zpk-1880">
        <source>Ad Hoc Channel</source>
        <translation>隨意網路頻道</translation>
    </message>
    <message id="zpk-1803">
        <source>Aggressive Scan</source>
        <translation>積極掃描</translation>
    </message>
    <message id="zpk-1804">
        <source>CCX features</source>
        <translation>CCX 功能</translation>
    </message>
    <message id="zpk-1805">
        <source>WMM</source>
        <translation>WMM</translation>
    </message>
    <message id="zpk-1806">
        <source>Auth Server</source>
        <translation>驗證伺服器</translation>
    </message>
    <message id="zpk-1881">
        <source>TTLS Inner Method</source>
        <translation>TTLS 內部方法</translation>
    </message>
    <message id="zpk-1877">
        <source>PMK Caching</source>
        <translation>PMK 快取</translation>
    </message>
    <message id="zpk-1807">
        <source>TX Diversity</source>
        <translation>傳送分集</translation>
    </message>
    <message id="zpk-1808">
        <source>RX Diversity</source>
        <translation>接收分集</translation>
    </message>
    <message id="zpk-1809">
        <source>Frag Thresh</source>
        <translation>分段閾值</translation>
    </message>
    <message id="zpk-1810">
        <source>RTS Thresh</source>
        <translation>RTS 閾值</translation>
    </message>
    <message id="zpk-1811">
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message id="zpk-1812">
        <source>Tray Icon</source>
        <translation>系統匣圖示</translation>
    </message>
    <message id="zpk-1814">
        <source>Admin Password</source>
        <translation>系統管理員密碼</translation>
    </message>
    <message id="zpk-1815">
        <source>Auth Timeout</source>
        <translation>驗證逾時</translation>
    </message>
    <message id="zpk-1816">
        <source>Certs Path</source>
        <translation>憑證路徑</translation>
    </message>
    <message id="zpk-798">
        <source>Auto Profile</source>
        <translation>自動設定檔</translation>
    </message>
    <message id="zpk-22001">
        <source>Globals</source>
        <translation>全域</translation>
    </message>
    <message id="zpk-22002">
        <source>Supplicant</source>
        <translation>要求者</translation>
    </message>
    <message id="zpk-22003">
        <source>Property</source>
        <translation>屬性</translation>
    </message>
    <message id="zpk-22004">
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message id="zpk-22005">
        <source>Commit</source>
        <translation>套用</translation>
    </message>
    <message id="zpk-22006">
        <source>Channels</source>
        <translation>頻道</translation>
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
        <translation>自訂</translation>
    </message>
    <message id="zpk-22011">
        <source>Full</source>
        <translation>全部</translation>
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
        <translation>關閉</translation>
    </message>
    <message id="zpk-22015">
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message id="zpk-22016">
        <source>Optimized</source>
        <translation>最佳化</translation>
    </message>
    <message id="zpk-22017">
        <source>Type 1</source>
        <translation>類型 1</translation>
    </message>
    <message id="zpk-22018">
        <source>Type 2</source>
        <translation>類型 2</translation>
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
        <translation>僅主天線</translation>
    </message>
    <message id="zpk-22028">
        <source>Aux Only</source>
        <translation>僅輔助天線</translation>
    </message>
    <message id="zpk-22029">
        <source>Main only</source>
        <translation>僅主天線</translation>
    </message>
    <message id="zpk-22030">
        <source>Aux only</source>
        <translation>僅輔助天線</translation>
    </message>
    <message id="zpk-22031">
        <source>On-start on Main</source>
        <translation>開啟，從主天線開始</translation>
    </message>
    <message id="zpk-22032">
        <source>On-start on Aux</source>
        <translation>開啟，從輔助天線開始</translation>
    </message>
    <message id="zpk-22033">
        <source>Not Available</source>
        <translation>無法使用</translation>
    </message>
    <message id="zpk-22034">
        <source>Kestu</source>
        <translation>Kestu</translation>
    </message>
    <message id="zpk-22035">
        <source>Third Party</source>
        <translation>協力廠商</translation>
    </message>
    <message id="zpk-22036">
        <source>CCKM will be disabled when CCX is Off.</source>
        <translation>CCX 關閉時將停用 CCKM。</translation>
    </message>
    <message id="zpk-22037">
        <source>The radio must be re-enabled for the changes to take effect.</source>
        <translation>必須重新啟用無線電，變更才會生效。</translation>
    </message>
    <message id="zpk-22038">
        <source>Driver reload or reboot required</source>
        <translation>需要重新載入驅動程式或重新開機</translation>
    </message>
    <message id="zpk-22039">
        <source>The administrator password must not be empty.</source>
        <translation>系統管理員密碼不可為空白。</translation>
    </message>
    <message id="zpk-22040">
        <source>Changes NOT saved. Commit Changes?</source>
        <translation>變更尚未儲存。要套用變更嗎?</translation>
    </message>
    <message id="zpk-22041">
        <source>Error saving global settings.</source>
        <translation>儲存全域設定時發生錯誤。</translation>
    </message>
    <message id="zpk-22042">
        <source>DFS Scan Time must be between 20 and 500.</source>
        <translation>DFS 掃描時間必須介於 20 到 500 之間。</translation>
    </message>
    <message id="zpk-22043">
        <source>Fragmentation Threshold must be between 256 and 2346.</source>
        <translation>分段閾值必須介於 256 到 2346 之間。</translation>
    </message>
    <message id="zpk-22044">
        <source>RTS Threshold must be between 0 and 2347.</source>
        <translation>RTS 閾值必須介於 0 到 2347 之間。</translation>
    </message>
    <message id="zpk-22045">
        <source>Channel Select</source>
        <translation>選取頻道</translation>
    </message>
    <message id="zpk-22046">
        <source>Channel %1</source>
        <translation>頻道 %1</translation>
    </message>
    <message id="zpk-22047">
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message id="zpk-22048">
        <source>Profile Name</source>
        <translation>設定檔名稱</translation>
    </message>
    <message id="zpk-22049">
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message id="zpk-22050">
        <source>Client Name</source>
        <translation>用戶端名稱</translation>
    </message>
    <message id="zpk-22051">
        <source>Tx Power</source>
        <translation>傳輸功率</translation>
    </message>
    <message id="zpk-22052">
        <source>Power Save</source>
        <translation>省電</translation>
    </message>
    <message id="zpk-22053">
        <source>Radio Mode</source>
        <translation>無線電模式</translation>
    </message>
    <message id="zpk-22054">
        <source>Auth Type</source>
        <translation>驗證類型</translation>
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
        <translation>快速</translation>
    </message>
    <message id="zpk-22060">
        <source>B Rates Only</source>
        <translation>僅 B 速率</translation>
    </message>
    <message id="zpk-22061">
        <source>BG Rates Full</source>
        <translation>完整 BG 速率</translation>
    </message>
    <message id="zpk-22062">
        <source>G Rates Only</source>
        <translation>僅 G 速率</translation>
    </message>
    <message id="zpk-22063">
        <source>BG subset</source>
        <translation>BG 子集</translation>
    </message>
    <message id="zpk-22064">
        <source>A Rates Only</source>
        <translation>僅 A 速率</translation>
    </message>
    <message id="zpk-22065">
        <source>ABG Rates Full</source>
        <translation>完整 ABG 速率</translation>
    </message>
    <message id="zpk-22066">
        <source>BGA Rates Full</source>
        <translation>完整 BGA 速率</translation>
    </message>
    <message id="zpk-22067">
        <source>Ad Hoc</source>
        <translation>隨意網路</translation>
    </message>
    <message id="zpk-22068">
        <source>GN Rates Only</source>
        <translation>僅 GN 速率</translation>
    </message>
    <message id="zpk-22069">
        <source>AN Rates Only</source>
        <translation>僅 AN 速率</translation>
    </message>
    <message id="zpk-22070">
        <source>ABGN Rates Full</source>
        <translation>完整 ABGN 速率</translation>
    </message>
    <message id="zpk-22071">
        <source>BGAN Rates Full</source>
        <translation>完整 BGAN 速率</translation>
    </message>
    <message id="zpk-22072">
        <source>BGN Rates Full</source>
        <translation>完整 BGN 速率</translation>
    </message>
    <message id="zpk-22073">
        <source>Open</source>
        <translation>開放</translation>
    </message>
    <message id="zpk-22074">
        <source>Shared</source>
        <translation>共用</translation>
    </message>
    <message id="zpk-22075">
        <source>LEAP</source>
        <translation>LEAP</translation>
    </message>
    <message id="zpk-22076">
        <source>Use Full MS Store</source>
        <translation>使用完整 MS 存放區</translation>
    </message>
    <message id="zpk-22077">
        <source>[Installed cert.]</source>
        <translation>[已安裝的憑證]</translation>
    </message>
    <message id="zpk-22078">
        <source>None</source>
        <translation>無</translation>
    </message>
    <message id="zpk-22079">
        <source>Warning: Reboot Required after radio mode change.</source>
        <translation>警告: 變更無線電模式後必須重新開機。</translation>
    </message>
    <message id="zpk-22080">
        <source>Error: You must select at least one profile for auto profile!</source>
        <translation>錯誤: 必須為自動設定檔至少選取一個設定檔!</translation>
    </message>
    <message id="zpk-22081">
        <source>Can't delete, active profile</source>
        <translation>無法刪除使用中的設定檔</translation>
    </message>
    <message id="zpk-22082">
        <source>Delete Profile?</source>
        <translation>要刪除設定檔嗎?</translation>
    </message>
    <message id="zpk-22083">
        <source>Confirm Profile Delete</source>
        <translation>確認刪除設定檔</translation>
    </message>
    <message id="zpk-22084">
        <source>WPA</source>
        <translation>WPA</translation>
    </message>
    <message id="zpk-22085">
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message id="zpk-22086">
        <source>WAPI</source>
        <translation>WAPI</translation>
    </message>
    <message id="zpk-22087">
        <source>Authentication</source>
        <translation>驗證</translation>
    </message>
    <message id="zpk-22088">
        <source>Fast Reauth</source>
        <translation>快速重新驗證</translation>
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
        <translation>無</translation>
    </message>
    <message id="zpk-22107">
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message id="zpk-22108">
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message id="zpk-22109">
        <source>PAC Filename</source>
        <translation>PAC 檔案名稱</translation>
    </message>
    <message id="zpk-22110">
        <source>PAC Password</source>
        <translation>PAC 密碼</translation>
    </message>
    <message id="zpk-22111">
        <source>CA Cert</source>
        <translation>CA 憑證</translation>
    </message>
    <message id="zpk-22112">
        <source>User Cert</source>
        <translation>使用者憑證</translation>
    </message>
    <message id="zpk-22113">
        <source>Passphrase</source>
        <translation>複雜密碼</translation>
    </message>
    <message id="zpk-22114">
        <source>WEP Key1:</source>
        <translation>WEP 金鑰 1:</translation>
    </message>
    <message id="zpk-22115">
        <source>WEP Key2:</source>
        <translation>WEP 金鑰 2:</translation>
    </message>
    <message id="zpk-22116">
        <source>WEP Key3:</source>
        <translation>WEP 金鑰 3:</translation>
    </message>
    <message id="zpk-22117">
        <source>WEP Key4:</source>
        <translation>WEP 金鑰 4:</translation>
    </message>
    <message id="zpk-22118">
        <source>TX Key</source>
        <translation>傳輸金鑰</translation>
    </message>
    <message id="zpk-22119">
        <source>Error: Must select WPA type.</source>
        <translation>錯誤: 必須選取 WPA 類型。</translation>
    </message>
    <message id="zpk-22120">
        <source>Error: Must select WPA type or WEP.</source>
        <translation>錯誤: 必須選取 WPA 類型或 WEP。</translation>
    </message>
    <message id="zpk-22121">
        <source>Error: Must select WPA type and Authentication type.</source>
        <translation>錯誤: 必須選取 WPA 類型與驗證類型。</translation>
    </message>
    <message id="zpk-22122">
        <source>Error: Must select Authenticaion type and Encryption.</source>
        <translation>錯誤: 必須選取驗證類型與加密方式。</translation>
    </message>
    <message id="zpk-22123">
        <source>Error: Must select Encryption.</source>
        <translation>錯誤: 必須選取加密方式。</translation>
    </message>
    <message id="zpk-22124">
        <source>Error: Must select Authentication type.</source>
        <translation>錯誤: 必須選取驗證類型。</translation>
    </message>
    <message id="zpk-22125">
        <source>Error: Passphrase must be between 8 and 64 characters long.</source>
        <translation>錯誤: 複雜密碼長度必須介於 8 到 64 個字元。</translation>
    </message>
    <message id="zpk-22126">
        <source>Error: Can either select None or WEP for AD HOC mode.</source>
        <translation>錯誤: 隨意網路模式下只能選取「無」或 WEP。</translation>
    </message>
    <message id="zpk-22127">
        <source>Error: Cannot select "Shared" without using "WEP".</source>
        <translation>錯誤: 未使用 "WEP" 時無法選取 "共用"。</translation>
    </message>
    <message id="zpk-22128">
        <source>PSK must be hexadecimal chars only (0-9,a-f)</source>
        <translation>PSK 只能包含十六進位字元 (0-9, a-f)</translation>
    </message>
    <message id="zpk-22129">
        <source>Error: Invalid Tx KEY .</source>
        <translation>錯誤: 傳輸金鑰無效。</translation>
    </message>
    <message id="zpk-22130">
        <source>Error: CCKM needs TKIP/AES with WPA/WPA2, or AES-CCMP with WPA2.</source>
        <translation>錯誤: CCKM 需要在 WPA/WPA2 下使用 TKIP/AES，或在 WPA2 下使用 AES-CCMP。</translation>
    </message>
    <message id="zpk-22131">
        <source>Hex keys are 10 or 26 digits.
ASCII keys are 5 or 13 characters.</source>
        <translation>十六進位金鑰為 10 或 26 位數。
ASCII 金鑰為 5 或 13 個字元。</translation>
    </message>
    <message id="zpk-22132">
        <source>Error: The EAP-FAST password takes at most 33 characters.</source>
        <translation>錯誤: EAP-FAST 密碼最多 33 個字元。</translation>
    </message>
    <message id="zpk-22133">
        <source>Error: Profile name invalid.</source>
        <translation>錯誤: 設定檔名稱無效。</translation>
    </message>
    <message id="zpk-22134">
        <source>Error: Profile configuration invalid.</source>
        <translation>錯誤: 設定檔組態無效。</translation>
    </message>
    <message id="zpk-22135">
        <source>Error: Unable to delete profile.</source>
        <translation>錯誤: 無法刪除設定檔。</translation>
    </message>
    <message id="zpk-22136">
        <source>Error: Invalid EAP type.</source>
        <translation>錯誤: EAP 類型無效。</translation>
    </message>
    <message id="zpk-22137">
        <source>Error: Invalid WEP type.</source>
        <translation>錯誤: WEP 類型無效。</translation>
    </message>
    <message id="zpk-22138">
        <source>Error: Unable to modify profile.</source>
        <translation>錯誤: 無法修改設定檔。</translation>
    </message>
    <message id="zpk-22139">
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
    <message id="zpk-22140">
        <source>Profile:</source>
        <translation>設定檔:</translation>
    </message>
    <message id="zpk-22141">
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message id="zpk-22142">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="zpk-22143">
        <source>Value:</source>
        <translation>值:</translation>
    </message>
    <message id="zpk-22144">
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message id="zpk-22145">
        <source>Select Cert</source>
        <translation>選取憑證</translation>
    </message>
    <message id="zpk-22146">
        <source>Error: Invalid certificate file name.</source>
        <translation>錯誤: 憑證檔案名稱無效。</translation>
    </message>
    <message id="zpk-22147">
        <source>Error: The profile was renamed or deleted since it was loaded. The stored profiles are shown again.</source>
        <translation>錯誤: 設定檔在載入後已被重新命名或刪除。將重新顯示已儲存的設定檔。</translation>
    </message>
    <message id="zpk-22148">
        <source>Changed, not committed yet</source>
        <translation>已變更，尚未套用</translation>
    </message>
    <message id="zpk-22149">
        <source>Too long for this field: not taken</source>
        <translation>對此欄位過長: 未接受</translation>
    </message>
</context>
</TS>
