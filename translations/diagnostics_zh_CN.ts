<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="zpk-23001">
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message id="zpk-23002">
        <source>Ping Tools</source>
        <translation>Ping 工具</translation>
    </message>
    <message id="zpk-23003">
        <source>Utilities</source>
        <translation>实用工具</translation>
    </message>
    <message id="zpk-23004">
        <source>Profile: </source>
        <translation>配置文件: </translation>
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
        <translation>信标周期:</translation>
    </message>
    <message id="zpk-23008">
        <source>Bit Rate: </source>
        <translation>比特率: </translation>
    </message>
    <message id="zpk-23009">
        <source>IBSS Name: </source>
        <translation>IBSS 名称: </translation>
    </message>
    <message id="zpk-23010">
        <source>[Unknown]</source>
        <translation>[未知]</translation>
    </message>
    <message id="zpk-23011">
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message id="zpk-23012">
        <source>AP Name: </source>
        <translation>AP 名称: </translation>
    </message>
    <message id="zpk-23013">
        <source>Channel:</source>
        <translation>信道:</translation>
    </message>
    <message id="zpk-23014">
        <source>Tx Power:  </source>
        <translation>发射功率:  </translation>
    </message>
    <message id="zpk-23015">
        <source>DTIM: </source>
        <translation>DTIM: </translation>
    </message>
    <message id="zpk-23017">
        <source>Signal Quality: </source>
        <translation>信号质量: </translation>
    </message>
    <message id="zpk-23018">
        <source>Reg. Domain: </source>
        <translation>管制域: </translation>
    </message>
    <message id="zpk-23019">
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message id="zpk-23020">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="zpk-23021">
        <source>Renew IP</source>
        <translation>续订 IP</translation>
    </message>
    <message id="zpk-23022">
        <source>Reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message id="zpk-23023">
        <source>Payload</source>
        <translation>负载</translation>
    </message>
    <message id="zpk-23024">
        <source>Delay (ms)</source>
        <translation>延迟 (毫秒)</translation>
    </message>
    <message id="zpk-23025">
        <source>Timeout (ms)</source>
        <translation>超时 (毫秒)</translation>
    </message>
    <message id="zpk-23026">
        <source> bytes</source>
        <translation> 字节</translation>
    </message>
    <message id="zpk-23027">
        <source>Dump Location...</source>
        <translation>转储位置...</translation>
    </message>
    <message id="zpk-23028">
        <source>Import/Export</source>
        <translation>导入/导出</translation>
    </message>
    <message id="zpk-23029">
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message id="zpk-23030">
        <source>Text(Low)</source>
        <translation>文本 (低)</translation>
    </message>
    <message id="zpk-23031">
        <source>Text(Medium)</source>
        <translation>文本 (中)</translation>
    </message>
    <message id="zpk-23032">
        <source>Text(High)</source>
        <translation>文本 (高)</translation>
    </message>
    <message id="zpk-23033">
        <source>Serial(Low)</source>
        <translation>串口 (低)</translation>
    </message>
    <message id="zpk-23034">
        <source>Serial(Medium)</source>
        <translation>串口 (中)</translation>
    </message>
    <message id="zpk-23035">
        <source>Serial(High)</source>
        <translation>串口 (高)</translation>
    </message>
    <message id="zpk-23037">
        <source>Invalid Device IP Address.</source>
        <translation>设备 IP 地址无效。</translation>
    </message>
    <message id="zpk-23038">
        <source>Invalid Destination IP Address.</source>
        <translation>目标 IP 地址无效。</translation>
    </message>
    <message id="zpk-23039">
        <source>Invalid Ping Delay</source>
        <translation>Ping 延迟无效</translation>
    </message>
    <message id="zpk-23040">
        <source>Invalid Ping Timeout</source>
        <translation>Ping 超时无效</translation>
    </message>
    <message id="zpk-23041">
        <source>MODIFICATION ERROR</source>
        <translation>修改错误</translation>
    </message>
    <message id="zpk-23042">
        <source>Import from:</source>
        <translation>导入自:</translation>
    </message>
    <message id="zpk-23043">
        <source>Export to:</source>
        <translation>导出到:</translation>
    </message>
    <message id="zpk-23044">
        <source>Global Settings</source>
        <translation>全局设置</translation>
    </message>
    <message id="zpk-23045">
        <source>Third Party Config</source>
        <translation>第三方配置</translation>
    </message>
    <message id="zpk-23046">
        <source>Profiles</source>
        <translation>配置文件</translation>
    </message>
    <message id="zpk-23047">
        <source>Add to existing</source>
        <translation>添加到现有项</translation>
    </message>
    <message id="zpk-23048">
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message id="zpk-23049">
        <source>File Info</source>
        <translation>文件信息</translation>
    </message>
    <message id="zpk-23050">
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message id="zpk-23051">
        <source>Export</source>
        <translation>导出</translation>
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
        <translation> (文件中)</translation>
    </message>
    <message id="zpk-23055">
        <source> in NQA</source>
        <translation> (NQA 中)</translation>
    </message>
    <message id="zpk-23056">
        <source>Nothing to export!</source>
        <translation>没有可导出的内容!</translation>
    </message>
    <message id="zpk-23057">
        <source>Error in exporting file</source>
        <translation>导出文件时出错</translation>
    </message>
    <message id="zpk-23058">
        <source>Invalid config file</source>
        <translation>配置文件无效</translation>
    </message>
    <message id="zpk-23059">
        <source>Nothing to import!</source>
        <translation>没有可导入的内容!</translation>
    </message>
    <message id="zpk-23060">
        <source>Error in importing file</source>
        <translation>导入文件时出错</translation>
    </message>
    <message id="zpk-23061">
        <source>Error in importing profile settings</source>
        <translation>导入配置文件设置时出错</translation>
    </message>
    <message id="zpk-23062">
        <source>Too many profiles.  Delete profiles or use Replace option.</source>
        <translation>配置文件过多。请删除配置文件或使用“替换”选项。</translation>
    </message>
    <message id="zpk-23063">
        <source>Error in importing profiles (144)</source>
        <translation>导入配置文件时出错 (144)</translation>
    </message>
    <message id="zpk-23064">
        <source>Error in importing global settings</source>
        <translation>导入全局设置时出错</translation>
    </message>
    <message id="zpk-23065">
        <source>Error in importing third party settings</source>
        <translation>导入第三方设置时出错</translation>
    </message>
    <message id="zpk-23066">
        <source>Error in importing global config settings</source>
        <translation>导入全局配置设置时出错</translation>
    </message>
    <message id="zpk-23067">
        <source>Error in importing third party config settings</source>
        <translation>导入第三方配置设置时出错</translation>
    </message>
    <message id="zpk-23068">
        <source>MRW files</source>
        <translation>MRW 文件</translation>
    </message>
    <message id="zpk-23069">
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message id="zpk-23070">
        <source>Text Files</source>
        <translation>文本文件</translation>
    </message>
    <message id="zpk-23072">
        <source>Signal history</source>
        <translation>信号历史记录</translation>
    </message>
    <message id="zpk-23073">
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message id="zpk-23074">
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message id="zpk-23075">
        <source>Settings file</source>
        <translation>设置文件</translation>
    </message>
    <message id="zpk-23076">
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message id="zpk-23077">
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message id="zpk-23078">
        <source>Driver debug level</source>
        <translation>驱动程序调试级别</translation>
    </message>
    <message id="zpk-23079">
        <source>Strength (dBm)</source>
        <translation>强度 (dBm)</translation>
    </message>
    <message id="zpk-23080">
        <source>Quality (%)</source>
        <translation>质量 (%)</translation>
    </message>
    <message id="zpk-23081">
        <source>Last 10 minutes</source>
        <translation>最近 10 分钟</translation>
    </message>
    <message id="zpk-23082">
        <source>Result indicator</source>
        <translation>结果指示器</translation>
    </message>
    <message id="zpk-23083">
        <source>Client address</source>
        <translation>客户端地址</translation>
    </message>
</context>
</TS>
