<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="zpk-3">
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message id="zpk-1537">
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message id="zpk-2308">
        <source>Kestu Connection Manager reads and checks certificates with OpenSSL, the cryptography toolkit of the OpenSSL Project (https://www.openssl.org/), used under the Apache License 2.0. OpenSSL grew out of SSLeay, the cryptographic library written by Eric Young and Tim Hudson. Our thanks go to them and to every contributor to the project.</source>
        <translation>Kestu Connection Manager читает и проверяет сертификаты с помощью OpenSSL — криптографического инструментария проекта OpenSSL (https://www.openssl.org/), используемого по лицензии Apache License 2.0. OpenSSL вырос из SSLeay — криптографической библиотеки, написанной Эриком Янгом (Eric Young) и Тимом Хадсоном (Tim Hudson). Благодарим их и всех, кто внёс вклад в проект.</translation>
    </message>
    <message id="zpk-20001">
        <source>Configuration</source>
        <translation>Настройка</translation>
    </message>
    <message id="zpk-20002">
        <source>Manage Profiles</source>
        <translation>Управление профилями</translation>
    </message>
    <message id="zpk-20003">
        <source>Admin Login</source>
        <translation>Вход администратора</translation>
    </message>
    <message id="zpk-20004">
        <source>Login as an administrator to modify and create profiles and global settings.</source>
        <translation>Войдите как администратор, чтобы изменять и создавать профили и глобальные параметры.</translation>
    </message>
    <message id="zpk-20005">
        <source>Enter Admin Password:</source>
        <translation>Пароль администратора:</translation>
    </message>
    <message id="zpk-20006">
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message id="zpk-20007">
        <source>Logout</source>
        <translation>Выйти</translation>
    </message>
    <message id="zpk-20008">
        <source>You must run ZPK as an administrator in order to configure ZPK settings.</source>
        <translation>Для настройки параметров ZPK необходимо запустить ZPK от имени администратора.</translation>
    </message>
    <message id="zpk-20009">
        <source>Incorrect Password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message id="zpk-20010">
        <source>Enter Password to configure.</source>
        <translation>Введите пароль для настройки.</translation>
    </message>
    <message id="zpk-20011">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="zpk-20012">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="zpk-20013">
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="zpk-20014">
        <source>ZPK: </source>
        <translation>ZPK: </translation>
    </message>
    <message id="zpk-20015">
        <source>Driver: </source>
        <translation>Драйвер: </translation>
    </message>
    <message id="zpk-20016">
        <source>NVRAM: </source>
        <translation>NVRAM: </translation>
    </message>
    <message id="zpk-20017">
        <source>Firmware: </source>
        <translation>Микропрограмма: </translation>
    </message>
    <message id="zpk-20018">
        <source>Supplicant: </source>
        <translation>Супликант: </translation>
    </message>
    <message id="zpk-20019">
        <source>Build Version: </source>
        <translation>Версия сборки: </translation>
    </message>
    <message id="zpk-20020">
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message id="zpk-20021">
        <source>Unable to execute link!</source>
        <translation>Не удаётся открыть ссылку!</translation>
    </message>
    <message id="zpk-20023">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="zpk-20024">
        <source>Acknowledgement</source>
        <translation>Благодарности</translation>
    </message>
</context>
</TS>
