<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="zpk-791">
        <source>Status: </source>
        <translation>状态: </translation>
    </message>
    <message id="zpk-770">
        <source>Down</source>
        <translation>已关闭</translation>
    </message>
    <message id="zpk-772">
        <source>Not Associated</source>
        <translation>未关联</translation>
    </message>
    <message id="zpk-805">
        <source>FCC Test Mode</source>
        <translation>FCC 测试模式</translation>
    </message>
    <message id="zpk-769">
        <source>Not MRW card</source>
        <translation>非 MRW 网卡</translation>
    </message>
    <message id="zpk-771">
        <source>Externally Disabled</source>
        <translation>已被外部禁用</translation>
    </message>
    <message id="zpk-809">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="zpk-810">
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message id="zpk-808">
        <source>Radio Disabled</source>
        <translation>无线电已禁用</translation>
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
        <translation>信号强度: </translation>
    </message>
    <message id="zpk-775">
        <source>LEAP Authenticated</source>
        <translation>已通过 LEAP 身份验证</translation>
    </message>
    <message id="zpk-776">
        <source>EAP-FAST Authenticated</source>
        <translation>已通过 EAP-FAST 身份验证</translation>
    </message>
    <message id="zpk-777">
        <source>MS-PEAP Authenticated</source>
        <translation>已通过 MS-PEAP 身份验证</translation>
    </message>
    <message id="zpk-778">
        <source>PEAP-GTC Authenticated</source>
        <translation>已通过 PEAP-GTC 身份验证</translation>
    </message>
    <message id="zpk-779">
        <source>EAP-TLS Authenticated</source>
        <translation>已通过 EAP-TLS 身份验证</translation>
    </message>
    <message id="zpk-780">
        <source>EAP-TTLS Authenticated</source>
        <translation>已通过 EAP-TTLS 身份验证</translation>
    </message>
    <message id="zpk-807">
        <source>PEAP-TLS Authenticated</source>
        <translation>已通过 PEAP-TLS 身份验证</translation>
    </message>
    <message id="zpk-21001">
        <source>Status: Associated to </source>
        <translation>状态: 已关联到 </translation>
    </message>
    <message id="zpk-21002">
        <source>Associated to </source>
        <translation>已关联到 </translation>
    </message>
    <message id="zpk-21003">
        <source>Status: Connected to </source>
        <translation>状态: 已连接到 </translation>
    </message>
    <message id="zpk-21004">
        <source>Connected to </source>
        <translation>已连接到 </translation>
    </message>
    <message id="zpk-21005">
        <source>Status: Authenticated to </source>
        <translation>状态: 已验证身份，网络 </translation>
    </message>
    <message id="zpk-21006">
        <source>Authenticated to </source>
        <translation>已验证身份，网络 </translation>
    </message>
    <message id="zpk-21007">
        <source> to </source>
        <translation>，网络 </translation>
    </message>
    <message id="zpk-21008">
        <source>Ping Running...</source>
        <translation>正在运行 Ping...</translation>
    </message>
    <message id="zpk-21009">
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message id="zpk-21010">
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message id="zpk-21011">
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message id="zpk-21012">
        <source>Signal strength icon</source>
        <translation>信号强度图标</translation>
    </message>
    <message id="zpk-788">
        <source>Active Profile:</source>
        <translation>活动配置文件:</translation>
    </message>
    <message id="zpk-1030">
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message id="zpk-21013">
        <source>Auto Profile</source>
        <translation>自动配置文件</translation>
    </message>
    <message id="zpk-21014">
        <source>ThirdPartyConfig</source>
        <translation>ThirdPartyConfig</translation>
    </message>
    <message id="zpk-21015">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="zpk-21016">
        <source>Warning: Reboot Required to change profile.</source>
        <translation>警告: 必须重新启动才能更改配置文件。</translation>
    </message>
    <message id="zpk-21017">
        <source>CCKM is disabled when CCX is Off. This will cause this profile to not work properly</source>
        <translation>CCX 关闭时会禁用 CCKM。此配置文件将无法正常工作</translation>
    </message>
    <message id="zpk-21018">
        <source>Manage Devices</source>
        <translation>管理设备</translation>
    </message>
    <message id="zpk-21019">
        <source>Discoverable</source>
        <translation>可被发现</translation>
    </message>
    <message id="zpk-21020">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="zpk-21021">
        <source>Configure</source>
        <translation>配置</translation>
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
        <translation>安全</translation>
    </message>
    <message id="zpk-21025">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="zpk-21026">
        <source>Error: Maximum amount of profiles reached.</source>
        <translation>错误: 已达到配置文件数量上限。</translation>
    </message>
    <message id="zpk-21027">
        <source>Unable to Configure an SSID with both WPA2 and TKIP</source>
        <translation>无法为同时使用 WPA2 和 TKIP 的 SSID 进行配置</translation>
    </message>
    <message id="zpk-21028">
        <source>Create a new profile?
  SSID: </source>
        <translation>是否创建新配置文件?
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
  EAP 类型: </translation>
    </message>
    <message id="zpk-21031">
        <source>

You may be prompted to enter
credentials or keys.</source>
        <translation>

系统可能会提示您输入
凭据或密钥。</translation>
    </message>
    <message id="zpk-21032">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="zpk-21033">
        <source>Enter a unique name for this profile:</source>
        <translation>为此配置文件输入唯一名称:</translation>
    </message>
    <message id="zpk-21034">
        <source>Create a unique name for the profile.</source>
        <translation>为配置文件创建唯一名称。</translation>
    </message>
    <message id="zpk-21035">
        <source>ERROR: Max amount of profiles reached.</source>
        <translation>错误: 已达到配置文件数量上限。</translation>
    </message>
    <message id="zpk-21036">
        <source>ERROR: adding new profile.</source>
        <translation>错误: 添加新配置文件失败。</translation>
    </message>
    <message id="zpk-21037">
        <source>Profile Name</source>
        <translation>配置文件名称</translation>
    </message>
    <message id="zpk-21038">
        <source>Networks</source>
        <translation>网络</translation>
    </message>
    <message id="zpk-21039">
        <source>Profile name</source>
        <translation>配置文件名称</translation>
    </message>
    <message id="zpk-21040">
        <source>Active profile</source>
        <translation>活动配置文件</translation>
    </message>
</context>
</TS>
