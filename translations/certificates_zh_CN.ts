<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="zpk-22901">
        <source>Certificates</source>
        <translation>证书</translation>
    </message>
    <message id="zpk-22902">
        <source>Root</source>
        <translation>根</translation>
    </message>
    <message id="zpk-22903">
        <source>Middle</source>
        <translation>中间</translation>
    </message>
    <message id="zpk-22904">
        <source>User Cert</source>
        <translation>用户证书</translation>
    </message>
    <message id="zpk-22905">
        <source>Input File</source>
        <translation>输入文件</translation>
    </message>
    <message id="zpk-22906">
        <source>Input a certificate name to use.</source>
        <translation>输入要使用的证书名称。</translation>
    </message>
    <message id="zpk-22907">
        <source>Issued By</source>
        <translation>颁发者</translation>
    </message>
    <message id="zpk-22908">
        <source>Issued To</source>
        <translation>颁发给</translation>
    </message>
    <message id="zpk-22909">
        <source>No cert. selected</source>
        <translation>未选择证书</translation>
    </message>
    <message id="zpk-22910">
        <source>Expires</source>
        <translation>到期时间</translation>
    </message>
    <message id="zpk-22911">
        <source>Unreadable certificate</source>
        <translation>无法读取的证书</translation>
    </message>
    <message id="zpk-22912">
        <source>expired</source>
        <translation>已过期</translation>
    </message>
</context>
</TS>
