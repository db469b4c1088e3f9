<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="zpk-22901">
        <source>Certificates</source>
        <translation>Сертификаты</translation>
    </message>
    <message id="zpk-22902">
        <source>Root</source>
        <translation>Корневые</translation>
    </message>
    <message id="zpk-22903">
        <source>Middle</source>
        <translation>Промежуточные</translation>
    </message>
    <message id="zpk-22904">
        <source>User Cert</source>
        <translation>Сертификат пользователя</translation>
    </message>
    <message id="zpk-22905">
        <source>Input File</source>
        <translation>Файл</translation>
    </message>
    <message id="zpk-22906">
        <source>Input a certificate name to use.</source>
        <translation>Введите имя используемого сертификата.</translation>
    </message>
    <message id="zpk-22907">
        <source>Issued By</source>
        <translation>Кем выдан</translation>
    </message>
    <message id="zpk-22908">
        <source>Issued To</source>
        <translation>Кому выдан</translation>
    </message>
    <message id="zpk-22909">
        <source>No cert. selected</source>
        <translation>Сертификат не выбран</translation>
    </message>
    <message id="zpk-22910">
        <source>Expires</source>
        <translation>Срок действия</translation>
    </message>
    <message id="zpk-22911">
        <source>Unreadable certificate</source>
        <translation>Нечитаемый сертификат</translation>
    </message>
    <message id="zpk-22912">
        <source>expired</source>
        <translation>истёк</translation>
    </message>
</context>
</TS>
