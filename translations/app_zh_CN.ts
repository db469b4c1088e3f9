<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="zpk-3">
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message id="zpk-1537">
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message id="zpk-2308">
        <source>Kestu Connection Manager reads and checks certificates with OpenSSL, the cryptography toolkit of the OpenSSL Project (https://www.openssl.org/), used under the Apache License 2.0. OpenSSL grew out of SSLeay, the cryptographic library written by Eric Young and Tim Hudson. Our thanks go to them and to every contributor to the project.</source>
        <translation>Kestu Connection Manager 使用 OpenSSL 读取和检查证书。OpenSSL 是 OpenSSL 项目 (https://www.openssl.org/) 的加密工具包，依据 Apache License 2.0 使用。OpenSSL 源自 Eric Young 和 Tim Hudson 编写的加密库 SSLeay。谨向他们以及该项目的所有贡献者致谢。</translation>
    </message>
    <message id="zpk-20001">
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message id="zpk-20002">
        <source>Manage Profiles</source>
        <translation>管理配置文件</translation>
    </message>
    <message id="zpk-20003">
        <source>Admin Login</source>
        <translation>管理员登录</translation>
    </message>
    <message id="zpk-20004">
        <source>Login as an administrator to modify and create profiles and global settings.</source>
        <translation>以管理员身份登录，以修改和创建配置文件及全局设置。</translation>
    </message>
    <message id="zpk-20005">
        <source>Enter Admin Password:</source>
        <translation>输入管理员密码:</translation>
    </message>
    <message id="zpk-20006">
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message id="zpk-20007">
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message id="zpk-20008">
        <source>You must run ZPK as an administrator in order to configure ZPK settings.</source>
        <translation>必须以管理员身份运行 ZPK 才能配置 ZPK 设置。</translation>
    </message>
    <message id="zpk-20009">
        <source>Incorrect Password</source>
        <translation>密码不正确</translation>
    </message>
    <message id="zpk-20010">
        <source>Enter Password to configure.</source>
        <translation>输入密码以进行配置。</translation>
    </message>
    <message id="zpk-20011">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="zpk-20012">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="zpk-20013">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="zpk-20014">
        <source>ZPK: </source>
        <translation>ZPK: </translation>
    </message>
    <message id="zpk-20015">
        <source>Driver: </source>
        <translation>驱动程序: </translation>
    </message>
    <message id="zpk-20016">
        <source>NVRAM: </source>
        <translation>NVRAM: </translation>
    </message>
    <message id="zpk-20017">
        <source>Firmware: </source>
        <translation>固件: </translation>
    </message>
    <message id="zpk-20018">
        <source>Supplicant: </source>
        <translation>请求方: </translation>
    </message>
    <message id="zpk-20019">
        <source>Build Version: </source>
        <translation>内部版本: </translation>
    </message>
    <message id="zpk-20020">
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message id="zpk-20021">
        <source>Unable to execute link!</source>
        <translation>无法打开链接!</translation>
    </message>
    <message id="zpk-20023">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="zpk-20024">
        <source>Acknowledgement</source>
        <translation>致谢</translation>
    </message>
</context>
</TS>
