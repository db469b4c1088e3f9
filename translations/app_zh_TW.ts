<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="zpk-3">
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message id="zpk-1537">
        <source>Diagnostics</source>
        <translation>診斷</translation>
    </message>
    <message id="zpk-2308">
        <source>Kestu Connection Manager reads and checks certificates with OpenSSL, the cryptography toolkit of the OpenSSL Project (https://www.openssl.org/), used under the Apache License 2.0. OpenSSL grew out of SSLeay, the cryptographic library written by Eric Young and Tim Hudson. Our thanks go to them and to every contributor to the project.</source>
        <translation>Kestu Connection Manager 使用 OpenSSL 讀取並檢查憑證。OpenSSL 是 OpenSSL 專案 (https://www.openssl.org/) 的加密工具組，依 Apache License 2.0 授權使用。OpenSSL 源自 Eric Young 與 Tim Hudson 撰寫的加密程式庫 SSLeay。謹向他們以及此專案的所有貢獻者致謝。</translation>
    </message>
    <message id="zpk-20001">
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message id="zpk-20002">
        <source>Manage Profiles</source>
        <translation>管理設定檔</translation>
    </message>
    <message id="zpk-20003">
        <source>Admin Login</source>
        <translation>系統管理員登入</translation>
    </message>
    <message id="zpk-20004">
        <source>Login as an administrator to modify and create profiles and global settings.</source>
        <translation>以系統管理員身分登入，即可修改及建立設定檔與全域設定。</translation>
    </message>
    <message id="zpk-20005">
        <source>Enter Admin Password:</source>
        <translation>輸入系統管理員密碼:</translation>
    </message>
    <message id="zpk-20006">
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message id="zpk-20007">
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message id="zpk-20008">
        <source>You must run ZPK as an administrator in order to configure ZPK settings.</source>
        <translation>您必須以系統管理員身分執行 ZPK，才能設定 ZPK。</translation>
    </message>
    <message id="zpk-20009">
        <source>Incorrect Password</source>
        <translation>密碼不正確</translation>
    </message>
    <message id="zpk-20010">
        <source>Enter Password to configure.</source>
        <translation>輸入密碼以進行設定。</translation>
    </message>
    <message id="zpk-20011">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="zpk-20012">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="zpk-20013">
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message id="zpk-20014">
        <source>ZPK: </source>
        <translation>ZPK: </translation>
    </message>
    <message id="zpk-20015">
        <source>Driver: </source>
        <translation>驅動程式: </translation>
    </message>
    <message id="zpk-20016">
        <source>NVRAM: </source>
        <translation>NVRAM: </translation>
    </message>
    <message id="zpk-20017">
        <source>Firmware: </source>
        <translation>韌體: </translation>
    </message>
    <message id="zpk-20018">
        <source>Supplicant: </source>
        <translation>要求者: </translation>
    </message>
    <message id="zpk-20019">
        <source>Build Version: </source>
        <translation>組建版本: </translation>
    </message>
    <message id="zpk-20020">
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message id="zpk-20021">
        <source>Unable to execute link!</source>
        <translation>無法開啟連結!</translation>
    </message>
    <message id="zpk-20023">
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message id="zpk-20024">
        <source>Acknowledgement</source>
        <translation>致謝</translation>
    </message>
</context>
</TS>
