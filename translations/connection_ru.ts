<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="zpk-791">
        <source>Status: </source>
        <translation>Состояние: </translation>
    </message>
    <message id="zpk-770">
        <source>Down</source>
        <translation>Отключено</translation>
    </message>
    <message id="zpk-772">
        <source>Not Associated</source>
        <translation>Нет связи с точкой доступа</translation>
    </message>
    <message id="zpk-805">
        <source>FCC Test Mode</source>
        <translation>Тестовый режим FCC</translation>
    </message>
    <message id="zpk-769">
        <source>Not MRW card</source>
        <translation>Не карта MRW</translation>
    </message>
    <message id="zpk-771">
        <source>Externally Disabled</source>
        <translation>Отключено извне</translation>
    </message>
    <message id="zpk-809">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="zpk-810">
        <source>Initializing</source>
        <translation>Инициализация</translation>
    </message>
    <message id="zpk-808">
        <source>Radio Disabled</source>
        <translation>Радио отключено</translation>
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
        <translation>Уровень сигнала: </translation>
    </message>
    <message id="zpk-775">
        <source>LEAP Authenticated</source>
        <translation>Проверка LEAP пройдена</translation>
    </message>
    <message id="zpk-776">
        <source>EAP-FAST Authenticated</source>
        <translation>Проверка EAP-FAST пройдена</translation>
    </message>
    <message id="zpk-777">
        <source>MS-PEAP Authenticated</source>
        <translation>Проверка MS-PEAP пройдена</translation>
    </message>
    <message id="zpk-778">
        <source>PEAP-GTC Authenticated</source>
        <translation>Проверка PEAP-GTC пройдена</translation>
    </message>
    <message id="zpk-779">
        <source>EAP-TLS Authenticated</source>
        <translation>Проверка EAP-TLS пройдена</translation>
    </message>
    <message id="zpk-780">
        <source>EAP-TTLS Authenticated</source>
        <translation>Проверка EAP-TTLS пройдена</translation>
    </message>
    <message id="zpk-807">
        <source>PEAP-TLS Authenticated</source>
        <translation>Проверка PEAP-TLS пройдена</translation>
    </message>
    <message id="zpk-21001">
        <source>Status: Associated to </source>
        <translation>Состояние: связь установлена с </translation>
    </message>
    <message id="zpk-21002">
        <source>Associated to </source>
        <translation>Связь установлена с </translation>
    </message>
    <message id="zpk-21003">
        <source>Status: Connected to </source>
        <translation>Состояние: подключено к </translation>
    </message>
    <message id="zpk-21004">
        <source>Connected to </source>
        <translation>Подключено к </translation>
    </message>
    <message id="zpk-21005">
        <source>Status: Authenticated to </source>
        <translation>Состояние: подлинность подтверждена в сети </translation>
    </message>
    <message id="zpk-21006">
        <source>Authenticated to </source>
        <translation>Подлинность подтверждена в сети </translation>
    </message>
    <message id="zpk-21007">
        <source> to </source>
        <translation> в сети </translation>
    </message>
    <message id="zpk-21008">
        <source>Ping Running...</source>
        <translation>Выполняется ping...</translation>
    </message>
    <message id="zpk-21009">
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message id="zpk-21010">
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message id="zpk-21011">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="zpk-21012">
        <source>Signal strength icon</source>
        <translation>Значок уровня сигнала</translation>
    </message>
    <message id="zpk-788">
        <source>Active Profile:</source>
        <translation>Активный профиль:</translation>
    </message>
    <message id="zpk-1030">
        <source>Scan</source>
        <translation>Поиск</translation>
    </message>
    <message id="zpk-21013">
        <source>Auto Profile</source>
        <translation>Автопрофиль</translation>
    </message>
    <message id="zpk-21014">
        <source>ThirdPartyConfig</source>
        <translation>ThirdPartyConfig</translation>
    </message>
    <message id="zpk-21015">
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message id="zpk-21016">
        <source>Warning: Reboot Required to change profile.</source>
        <translation>Внимание: для смены профиля требуется перезагрузка.</translation>
    </message>
    <message id="zpk-21017">
        <source>CCKM is disabled when CCX is Off. This will cause this profile to not work properly</source>
        <translation>При выключенном CCX функция CCKM отключается. Этот профиль не будет работать правильно</translation>
    </message>
    <message id="zpk-21018">
        <source>Manage Devices</source>
        <translation>Управление устройствами</translation>
    </message>
    <message id="zpk-21019">
        <source>Discoverable</source>
        <translation>Видимое</translation>
    </message>
    <message id="zpk-21020">
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message id="zpk-21021">
        <source>Configure</source>
        <translation>Настроить</translation>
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
        <translation>Безопасность</translation>
    </message>
    <message id="zpk-21025">
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message id="zpk-21026">
        <source>Error: Maximum amount of profiles reached.</source>
        <translation>Ошибка: достигнуто максимальное число профилей.</translation>
    </message>
    <message id="zpk-21027">
        <source>Unable to Configure an SSID with both WPA2 and TKIP</source>
        <translation>Нельзя настроить SSID одновременно с WPA2 и TKIP</translation>
    </message>
    <message id="zpk-21028">
        <source>Create a new profile?
  SSID: </source>
        <translation>Создать новый профиль?
  SSID: </translation>
    </message>
    <message id="zpk-21029">
        <source>
  Encryption: </source>
        <translation>
  Шифрование: </translation>
    </message>
    <message id="zpk-21030">
        <source>
  EAP Type: </source>
        <translation>
  Тип EAP: </translation>
    </message>
    <message id="zpk-21031">
        <source>

You may be prompted to enter
credentials or keys.</source>
        <translation>

Может потребоваться ввести
учётные данные или ключи.</translation>
    </message>
    <message id="zpk-21032">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="zpk-21033">
        <source>Enter a unique name for this profile:</source>
        <translation>Введите уникальное имя для этого профиля:</translation>
    </message>
    <message id="zpk-21034">
        <source>Create a unique name for the profile.</source>
        <translation>Придумайте уникальное имя профиля.</translation>
    </message>
    <message id="zpk-21035">
        <source>ERROR: Max amount of profiles reached.</source>
        <translation>ОШИБКА: достигнуто максимальное число профилей.</translation>
    </message>
    <message id="zpk-21036">
        <source>ERROR: adding new profile.</source>
        <translation>ОШИБКА: не удалось добавить новый профиль.</translation>
    </message>
    <message id="zpk-21037">
        <source>Profile Name</source>
        <translation>Имя профиля</translation>
    </message>
    <message id="zpk-21038">
        <source>Networks</source>
        <translation>Сети</translation>
    </message>
    <message id="zpk-21039">
        <source>Profile name</source>
        <translation>Имя профиля</translation>
    </message>
    <message id="zpk-21040">
        <source>Active profile</source>
        <translation>Активный профиль</translation>
    </message>
</context>
</TS>
