<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="zpk-1798">
        <source>Roam Trigger</source>
        <translation>漫游触发</translation>
    </message>
    <message id="zpk-1799">
        <source>Roam Delta</source>
        <translation>漫游差值</translation>
    </message>
    <message id="zpk-1800">
        <source>Roam Period</source>
        <translation>漫游周期</translation>
    </message>
    <message id="zpk-1801">
        <source>BG Channel Set</source>
        <translation>BG 信道集</translation>
    </message>
    <message id="zpk-1802">
        <source>DFS Channels</source>
        <translation>DFS 信道</translation>
    </message>
    <message id="zpk-1892">
        <source>DFS Scan Time</source>
        <translation>DFS 扫描时间</translation>
    </message>
    <message id="zpk-1880">
        <source>Ad Hoc Channel</source>
        <translation>临时网络信道</translation>
    </message>
    <message id="zpk-1803">
        <source>Aggressive Scan</source>
        <translation>主动扫描</translation>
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
        <translation>身份验证服务器</translation>
    </message>
    <message id="zpk-1881">
        <source>TTLS Inner Method</source>
        <translation>TTLS 内部方法</translation>
    </message>
    <message id="zpk-1877">
        <source>PMK Caching</source>
        <translation>PMK 缓存</translation>
    </message>
    <message id="zpk-1807">
        <source>TX Diversity</source>
        <translation>发射分集</translation>
    </message>
    <message id="zpk-1808">
        <source>RX Diversity</source>
        <translation>接收分集</translation>
    </message>
    <message id="zpk-1809">
        <source>Frag Thresh</source>
        <translation>分段阈值</translation>
    </message>
    <message id="zpk-1810">
        <source>RTS Thresh</source>
        <translation>RTS 阈值</translation>
    </message>
    <message id="zpk-1811">
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message id="zpk-1812">
        <source>Tray Icon</source>
        <translation>托盘图标</translation>
    </message>
    <message id="zpk-1814">
        <source>Admin Password</source>
        <translation>管理员密码</translation>
    </message>
    <message id="zpk-1815">
        <source>Auth Timeout</source>
        <translation>身份验证超时</translation>
    </message>
    <message id="zpk-1816">
        <source>Certs Path</source>
        <translation>证书路径</translation>
    </message>
    <message id="zpk-798">
        <source>Auto Profile</source>
        <translation>自动配置文件</translation>
    </message>
    <message id="zpk-22001">
        <source>Globals</source>
        <translation>全局</translation>
    </message>
    <message id="zpk-22002">
        <source>Supplicant</source>
        <translation>请求方</translation>
    </message>
    <message id="zpk-22003">
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message id="zpk-22004">
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message id="zpk-22005">
        <source>Commit</source>
        <translation>应用</translation>
    </message>
    <message id="zpk-22006">
        <source>Channels</source>
        <translation>信道</translation>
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
        <translation>自定义</translation>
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
        <translation>关</translation>
    </message>
    <message id="zpk-22015">
        <source>On</source>
        <translation>开</translation>
    </message>
    <message id="zpk-22016">
        <source>Optimized</source>
        <translation>优化</translation>
    </message>
    <message id="zpk-22017">
        <source>Type 1</source>
        <translation>类型 1</translation>
    </message>
    <message id="zpk-22018">
        <source>Type 2</source>
        <translation>类型 2</translation>
    </message>
    <message id="zpk-22019">
        <source>Auto-EAP</source>
        <translation>自动 EAP</translation>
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
        <translation>标准</translation>
    </message>
    <message id="zpk-22026">
        <source>OPMK</source>
        <translation>OPMK</translation>
    </message>
    <message id="zpk-22027">
        <source>Main Only</source>
        <translation>仅主天线</translation>
    </message>
    <message id="zpk-22028">
        <source>Aux Only</source>
        <translation>仅辅助天线</translation>
    </message>
    <message id="zpk-22029">
        <source>Main only</source>
        <translation>仅主天线</translation>
    </message>
    <message id="zpk-22030">
        <source>Aux only</source>
        <translation>仅辅助天线</translation>
    </message>
    <message id="zpk-22031">
        <source>On-start on Main</source>
        <translation>开，从主天线开始</translation>
    </message>
    <message id="zpk-22032">
        <source>On-start on Aux</source>
        <translation>开，从辅助天线开始</translation>
    </message>
    <message id="zpk-22033">
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message id="zpk-22034">
        <source>Kestu</source>
        <translation>Kestu</translation>
    </message>
    <message id="zpk-22035">
        <source>Third Party</source>
        <translation>第三方</translation>
    </message>
    <message id="zpk-22036">
        <source>CCKM will be disabled when CCX is Off.</source>
        <translation>CCX 关闭时将禁用 CCKM。</translation>
    </message>
    <message id="zpk-22037">
        <source>The radio must be re-enabled for the changes to take effect.</source>
        <translation>必须重新启用无线电才能使更改生效。</translation>
    </message>
    <message id="zpk-22038">
        <source>Driver reload or reboot required</source>
        <translation>需要重新加载驱动程序或重新启动</translation>
    </message>
    <message id="zpk-22039">
        <source>The administrator password must not be empty.</source>
        <translation>管理员密码不能为空。</translation>
    </message>
    <message id="zpk-22040">
        <source>Changes NOT saved. Commit Changes?</source>
        <translation>更改尚未保存。是否应用更改?</translation>
    </message>
    <message id="zpk-22041">
        <source>Error saving global settings.</source>
        <translation>保存全局设置时出错。</translation>
    </message>
    <message id="zpk-22042">
        <source>DFS Scan Time must be between 20 and 500.</source>
        <translation>DFS 扫描时间必须介于 20 和 500 之间。</translation>
    </message>
    <message id="zpk-22043">
        <source>Fragmentation Threshold must be between 256 and 2346.</source>
        <translation>分段阈值必须介于 256 和 2346 之间。</translation>
    </message>
    <message id="zpk-22044">
        <source>RTS Threshold must be between 0 and 2347.</source>
        <translation>RTS 阈值必须介于 0 和 2347 之间。</translation>
    </message>
    <message id="zpk-22045">
        <source>Channel Select</source>
        <translation>选择信道</translation>
    </message>
    <message id="zpk-22046">
        <source>Channel %1</source>
        <translation>信道 %1</translation>
    </message>
    <message id="zpk-22047">
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message id="zpk-22048">
        <source>Profile Name</source>
        <translation>配置文件名称</translation>
    </message>
    <message id="zpk-22049">
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message id="zpk-22050">
        <source>Client Name</source>
        <translation>客户端名称</translation>
    </message>
    <message id="zpk-22051">
        <source>Tx Power</source>
        <translation>发射功率</translation>
    </message>
    <message id="zpk-22052">
        <source>Power Save</source>
        <translation>节能</translation>
    </message>
    <message id="zpk-22053">
        <source>Radio Mode</source>
        <translation>无线电模式</translation>
    </message>
    <message id="zpk-22054">
        <source>Auth Type</source>
        <translation>身份验证类型</translation>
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
        <translation>仅 B 速率</translation>
    </message>
    <message id="zpk-22061">
        <source>BG Rates Full</source>
        <translation>完整 BG 速率</translation>
    </message>
    <message id="zpk-22062">
        <source>G Rates Only</source>
        <translation>仅 G 速率</translation>
    </message>
    <message id="zpk-22063">
        <source>BG subset</source>
        <translation>BG 子集</translation>
    </message>
    <message id="zpk-22064">
        <source>A Rates Only</source>
        <translation>仅 A 速率</translation>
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
        <translation>临时网络</translation>
    </message>
    <message id="zpk-22068">
        <source>GN Rates Only</source>
        <translation>仅 GN 速率</translation>
    </message>
    <message id="zpk-22069">
        <source>AN Rates Only</source>
        <translation>仅 AN 速率</translation>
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
        <translation>开放</translation>
    </message>
    <message id="zpk-22074">
        <source>Shared</source>
        <translation>共享</translation>
    </message>
    <message id="zpk-22075">
        <source>LEAP</source>
        <translation>LEAP</translation>
    </message>
    <message id="zpk-22076">
        <source>Use Full MS Store</source>
        <translation>使用完整 MS 存储</translation>
    </message>
    <message id="zpk-22077">
        <source>[Installed cert.]</source>
        <translation>[已安装的证书]</translation>
    </message>
    <message id="zpk-22078">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="zpk-22079">
        <source>Warning: Reboot Required after radio mode change.</source>
        <translation>警告: 更改无线电模式后必须重新启动。</translation>
    </message>
    <message id="zpk-22080">
        <source>Error: You must select at least one profile for auto profile!</source>
        <translation>错误: 必须为自动配置文件至少选择一个配置文件!</translation>
    </message>
    <message id="zpk-22081">
        <source>Can't delete, active profile</source>
        <translation>无法删除活动配置文件</translation>
    </message>
    <message id="zpk-22082">
        <source>Delete Profile?</source>
        <translation>是否删除配置文件?</translation>
    </message>
    <message id="zpk-22083">
        <source>Confirm Profile Delete</source>
        <translation>确认删除配置文件</translation>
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
        <translation>身份验证</translation>
    </message>
    <message id="zpk-22088">
        <source>Fast Reauth</source>
        <translation>快速重新验证</translation>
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
        <translation>无</translation>
    </message>
    <message id="zpk-22107">
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message id="zpk-22108">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="zpk-22109">
        <source>PAC Filename</source>
        <translation>PAC 文件名</translation>
    </message>
    <message id="zpk-22110">
        <source>PAC Password</source>
        <translation>PAC 密码</translation>
    </message>
    <message id="zpk-22111">
        <source>CA Cert</source>
        <translation>CA 证书</translation>
    </message>
    <message id="zpk-22112">
        <source>User Cert</source>
        <translation>用户证书</translation>
    </message>
    <message id="zpk-22113">
        <source>Passphrase</source>
        <translation>密码短语</translation>
    </message>
    <message id="zpk-22114">
        <source>WEP Key1:</source>
        <translation>WEP 密钥 1:</translation>
    </message>
    <message id="zpk-22115">
        <source>WEP Key2:</source>
        <translation>WEP 密钥 2:</translation>
    </message>
    <message id="zpk-22116">
        <source>WEP Key3:</source>
        <translation>WEP 密钥 3:</translation>
    </message>
    <message id="zpk-22117">
        <source>WEP Key4:</source>
        <translation>WEP 密钥 4:</translation>
    </message>
    <message id="zpk-22118">
        <source>TX Key</source>
        <translation>发射密钥</translation>
    </message>
    <message id="zpk-22119">
        <source>Error: Must select WPA type.</source>
        <translation>错误: 必须选择 WPA 类型。</translation>
    </message>
    <message id="zpk-22120">
        <source>Error: Must select WPA type or WEP.</source>
        <translation>错误: 必须选择 WPA 类型或 WEP。</translation>
    </message>
    <message id="zpk-22121">
        <source>Error: Must select WPA type and Authentication type.</source>
        <translation>错误: 必须选择 WPA 类型和身份验证类型。</translation>
    </message>
    <message id="zpk-22122">
        <source>Error: Must select Authenticaion type and Encryption.</source>
        <translation>错误: 必须选择身份验证类型和加密方式。</translation>
    </message>
    <message id="zpk-22123">
        <source>Error: Must select Encryption.</source>
        <translation>错误: 必须选择加密方式。</translation>
    </message>
    <message id="zpk-22124">
        <source>Error: Must select Authentication type.</source>
        <translation>错误: 必须选择身份验证类型。</translation>
    </message>
    <message id="zpk-22125">
        <source>Error: Passphrase must be between 8 and 64 characters long.</source>
        <translation>错误: 密码短语长度必须为 8 到 64 个字符。</translation>
    </message>
    <message id="zpk-22126">
        <source>Error: Can either select None or WEP for AD HOC mode.</source>
        <translation>错误: 临时网络模式下只能选择“无”或 WEP。</translation>
    </message>
    <message id="zpk-22127">
        <source>Error: Cannot select "Shared" without using "WEP".</source>
        <translation>错误: 不使用 "WEP" 时无法选择 "共享"。</translation>
    </message>
    <message id="zpk-22128">
        <source>PSK must be hexadecimal chars only (0-9,a-f)</source>
        <translation>PSK 只能包含十六进制字符 (0-9, a-f)</translation>
    </message>
    <message id="zpk-22129">
        <source>Error: Invalid Tx KEY .</source>
        <translation>错误: 发射密钥无效。</translation>
    </message>
    <message id="zpk-22130">
        <source>Error: CCKM needs TKIP/AES with WPA/WPA2, or AES-CCMP with WPA2.</source>
        <translation>错误: CCKM 需要在 WPA/WPA2 下使用 TKIP/AES，或在 WPA2 下使用 AES-CCMP。</translation>
    </message>
    <message id="zpk-22131">
        <source>Hex keys are 10 or 26 digits.
ASCII keys are 5 or 13 characters.</source>
        <translation>十六进制密钥为 10 或 26 位。
ASCII 密钥为 5 或 13 个字符。</translation>
    </message>
    <message id="zpk-22132">
        <source>Error: The EAP-FAST password takes at most 33 characters.</source>
        <translation>错误: EAP-FAST 密码最多 33 个字符。</translation>
    </message>
    <message id="zpk-22133">
        <source>Error: Profile name invalid.</source>
        <translation>错误: 配置文件名称无效。</translation>
    </message>
    <message id="zpk-22134">
        <source>Error: Profile configuration invalid.</source>
        <translation>错误: 配置文件配置无效。</translation>
    </message>
    <message id="zpk-22135">
        <source>Error: Unable to delete profile.</source>
        <translation>错误: 无法删除配置文件。</translation>
    </message>
    <message id="zpk-22136">
        <source>Error: Invalid EAP type.</source>
        <translation>错误: EAP 类型无效。</translation>
    </message>
    <message id="zpk-22137">
        <source>Error: Invalid WEP type.</source>
        <translation>错误: WEP 类型无效。</translation>
    </message>
    <message id="zpk-22138">
        <source>Error: Unable to modify profile.</source>
        <translation>错误: 无法修改配置文件。</translation>
    </message>
    <message id="zpk-22139">
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message id="zpk-22140">
        <source>Profile:</source>
        <translation>配置文件:</translation>
    </message>
    <message id="zpk-22141">
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message id="zpk-22142">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="zpk-22143">
        <source>Value:</source>
        <translation>值:</translation>
    </message>
    <message id="zpk-22144">
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message id="zpk-22145">
        <source>Select Cert</source>
        <translation>选择证书</translation>
    </message>
    <message id="zpk-22146">
        <source>Error: Invalid certificate file name.</source>
        <translation>错误: 证书文件名无效。</translation>
    </message>
    <message id="zpk-22147">
        <source>Error: The profile was renamed or deleted since it was loaded. The stored profiles are shown again.</source>
        <translation>错误: 配置文件在加载后已被重命名或删除。将重新显示已保存的配置文件。</translation>
    </message>
    <message id="zpk-22148">
        <source>Changed, not committed yet</source>
        <translation>已更改，尚未应用</translation>
    </message>
    <message id="zpk-22149">
        <source>Too long for this field: not taken</source>
        <translation>对此字段过长: 未接受</translation>
    </message>
</context>
</TS>
