<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="zpk-1798">
        <source>Roam Trigger</source>
        <translation>Порог роуминга</translation>
    </message>
    <message id="zpk-1799">
        <source>Roam Delta</source>
        <translation>Дельта роуминга</translation>
    </message>
    <message id="zpk-1800">
        <source>Roam Period</source>
        <translation>Период роуминга</translation>
    </message>
    <message id="zpk-1801">
        <source>BG Channel Set</source>
        <translation>Набор каналов BG</translation>
    </message>
    <message id="zpk-1802">
        <source>DFS Channels</source>
        <translation>Каналы DFS</translation>
    </message>
    <message id="zpk-1892">
        <source>DFS Scan Time</source>
        <translation>Время сканирования DFS</translation>
    </message>
    <message id="zpk-1880">
        <source>Ad Hoc Channel</source>
        <translation>Канал ad hoc</translation>
    </message>
    <message id="zpk-1803">
        <source>Aggressive Scan</source>
        <translation>Активное сканирование</translation>
    </message>
    <message id="zpk-1804">
        <source>CCX features</source>
        <translation>Функции CCX</translation>
    </message>
    <message id="zpk-1805">
        <source>WMM</source>
        <translation>WMM</translation>
    </message>
    <message id="zpk-1806">
        <source>Auth Server</source>
        <translation>Сервер проверки подлинности</translation>
    </message>
    <message id="zpk-1881">
        <source>TTLS Inner Method</source>
        <translation>Внутренний метод TTLS</translation>
    </message>
    <message id="zpk-1877">
        <source>PMK Caching</source>
        <translation>Кэширование PMK</translation>
    </message>
    <message id="zpk-1807">
        <source>TX Diversity</source>
        <translation>Разнесение TX</translation>
    </message>
    <message id="zpk-1808">
        <source>RX Diversity</source>
        <translation>Разнесение RX</translation>
    </message>
    <message id="zpk-1809">
        <source>Frag Thresh</source>
        <translation>Порог фрагментации</translation>
    </message>
    <message id="zpk-1810">
        <source>RTS Thresh</source>
        <translation>Порог RTS</translation>
    </message>
    <message id="zpk-1811">
        <source>LED</source>
        <translation>Индикатор</translation>
    </message>
    <message id="zpk-1812">
        <source>Tray Icon</source>
        <translation>Значок в трее</translation>
    </message>
    <message id="zpk-1814">
        <source>Admin Password</source>
        <translation>Пароль администратора</translation>
    </message>
    <message id="zpk-1815">
        <source>Auth Timeout</source>
        <translation>Тайм-аут проверки</translation>
    </message>
    <message id="zpk-1816">
        <source>Certs Path</source>
        <translation>Путь к сертификатам</translation>
    </message>
    <message id="zpk-798">
        <source>Auto Profile</source>
        <translation>Автопрофиль</translation>
    </message>
    <message id="zpk-22001">
        <source>Globals</source>
        <translation>Глобальные</translation>
    </message>
    <message id="zpk-22002">
        <source>Supplicant</source>
        <translation>Супликант</translation>
    </message>
    <message id="zpk-22003">
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message id="zpk-22004">
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message id="zpk-22005">
        <source>Commit</source>
        <translation>Применить</translation>
    </message>
    <message id="zpk-22006">
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message id="zpk-22007">
        <source>-%1 dBm</source>
        <translation>-%1 дБм</translation>
    </message>
    <message id="zpk-22008">
        <source>%1 dBm</source>
        <translation>%1 дБм</translation>
    </message>
    <message id="zpk-22009">
        <source>%1 sec</source>
        <translation>%1 с</translation>
    </message>
    <message id="zpk-22010">
        <source>Custom</source>
        <translation>Особый</translation>
    </message>
    <message id="zpk-22011">
        <source>Full</source>
        <translation>Все</translation>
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
        <translation>Выкл.</translation>
    </message>
    <message id="zpk-22015">
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message id="zpk-22016">
        <source>Optimized</source>
        <translation>Оптимизированный</translation>
    </message>
    <message id="zpk-22017">
        <source>Type 1</source>
        <translation>Тип 1</translation>
    </message>
    <message id="zpk-22018">
        <source>Type 2</source>
        <translation>Тип 2</translation>
    </message>
    <message id="zpk-22019">
        <source>Auto-EAP</source>
        <translation>Авто-EAP</translation>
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
        <translation>Стандартный</translation>
    </message>
    <message id="zpk-22026">
        <source>OPMK</source>
        <translation>OPMK</translation>
    </message>
    <message id="zpk-22027">
        <source>Main Only</source>
        <translation>Только основная</translation>
    </message>
    <message id="zpk-22028">
        <source>Aux Only</source>
        <translation>Только вспомогательная</translation>
    </message>
    <message id="zpk-22029">
        <source>Main only</source>
        <translation>Только основная</translation>
    </message>
    <message id="zpk-22030">
        <source>Aux only</source>
        <translation>Только вспомогательная</translation>
    </message>
    <message id="zpk-22031">
        <source>On-start on Main</source>
        <translation>Вкл., начиная с основной</translation>
    </message>
    <message id="zpk-22032">
        <source>On-start on Aux</source>
        <translation>Вкл., начиная со вспомогательной</translation>
    </message>
    <message id="zpk-22033">
        <source>Not Available</source>
        <translation>Недоступно</translation>
    </message>
    <message id="zpk-22034">
        <source>Kestu</source>
        <translation>Kestu</translation>
    </message>
    <message id="zpk-22035">
        <source>Third Party</source>
        <translation>Сторонний</translation>
    </message>
    <message id="zpk-22036">
        <source>CCKM will be disabled when CCX is Off.</source>
        <translation>При выключенном CCX функция CCKM будет отключена.</translation>
    </message>
    <message id="zpk-22037">
        <source>The radio must be re-enabled for the changes to take effect.</source>
        <translation>Чтобы изменения вступили в силу, снова включите радио.</translation>
    </message>
    <message id="zpk-22038">
        <source>Driver reload or reboot required</source>
        <translation>Требуется перезагрузка драйвера или компьютера</translation>
    </message>
    <message id="zpk-22039">
        <source>The administrator password must not be empty.</source>
        <translation>Пароль администратора не может быть пустым.</translation>
    </message>
    <message id="zpk-22040">
        <source>Changes NOT saved. Commit Changes?</source>
        <translation>Изменения НЕ сохранены. Применить изменения?</translation>
    </message>
    <message id="zpk-22041">
        <source>Error saving global settings.</source>
        <translation>Ошибка при сохранении глобальных параметров.</translation>
    </message>
    <message id="zpk-22042">
        <source>DFS Scan Time must be between 20 and 500.</source>
        <translation>Время сканирования DFS должно быть от 20 до 500.</translation>
    </message>
    <message id="zpk-22043">
        <source>Fragmentation Threshold must be between 256 and 2346.</source>
        <translation>Порог фрагментации должен быть от 256 до 2346.</translation>
    </message>
    <message id="zpk-22044">
        <source>RTS Threshold must be between 0 and 2347.</source>
        <translation>Порог RTS должен быть от 0 до 2347.</translation>
    </message>
    <message id="zpk-22045">
        <source>Channel Select</source>
        <translation>Выбор каналов</translation>
    </message>
    <message id="zpk-22046">
        <source>Channel %1</source>
        <translation>Канал %1</translation>
    </message>
    <message id="zpk-22047">
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message id="zpk-22048">
        <source>Profile Name</source>
        <translation>Имя профиля</translation>
    </message>
    <message id="zpk-22049">
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message id="zpk-22050">
        <source>Client Name</source>
        <translation>Имя клиента</translation>
    </message>
    <message id="zpk-22051">
        <source>Tx Power</source>
        <translation>Мощность TX</translation>
    </message>
    <message id="zpk-22052">
        <source>Power Save</source>
        <translation>Энергосбережение</translation>
    </message>
    <message id="zpk-22053">
        <source>Radio Mode</source>
        <translation>Режим радио</translation>
    </message>
    <message id="zpk-22054">
        <source>Auth Type</source>
        <translation>Тип проверки подлинности</translation>
    </message>
    <message id="zpk-22055">
        <source>Maximum</source>
        <translation>Максимальная</translation>
    </message>
    <message id="zpk-22056">
        <source>%1mW</source>
        <translation>%1 мВт</translation>
    </message>
    <message id="zpk-22057">
        <source>CAM</source>
        <translation>CAM</translation>
    </message>
    <message id="zpk-22058">
        <source>Maximum</source>
        <translation>Максимальное</translation>
    </message>
    <message id="zpk-22059">
        <source>Fast</source>
        <translation>Быстрое</translation>
    </message>
    <message id="zpk-22060">
        <source>B Rates Only</source>
        <translation>Только скорости B</translation>
    </message>
    <message id="zpk-22061">
        <source>BG Rates Full</source>
        <translation>Все скорости BG</translation>
    </message>
    <message id="zpk-22062">
        <source>G Rates Only</source>
        <translation>Только скорости G</translation>
    </message>
    <message id="zpk-22063">
        <source>BG subset</source>
        <translation>Часть скоростей BG</translation>
    </message>
    <message id="zpk-22064">
        <source>A Rates Only</source>
        <translation>Только скорости A</translation>
    </message>
    <message id="zpk-22065">
        <source>ABG Rates Full</source>
        <translation>Все скорости ABG</translation>
    </message>
    <message id="zpk-22066">
        <source>BGA Rates Full</source>
        <translation>Все скорости BGA</translation>
    </message>
    <message id="zpk-22067">
        <source>Ad Hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message id="zpk-22068">
        <source>GN Rates Only</source>
        <translation>Только скорости GN</translation>
    </message>
    <message id="zpk-22069">
        <source>AN Rates Only</source>
        <translation>Только скорости AN</translation>
    </message>
    <message id="zpk-22070">
        <source>ABGN Rates Full</source>
        <translation>Все скорости ABGN</translation>
    </message>
    <message id="zpk-22071">
        <source>BGAN Rates Full</source>
        <translation>Все скорости BGAN</translation>
    </message>
    <message id="zpk-22072">
        <source>BGN Rates Full</source>
        <translation>Все скорости BGN</translation>
    </message>
    <message id="zpk-22073">
        <source>Open</source>
        <translation>Открытая</translation>
    </message>
    <message id="zpk-22074">
        <source>Shared</source>
        <translation>Общий ключ</translation>
    </message>
    <message id="zpk-22075">
        <source>LEAP</source>
        <translation>LEAP</translation>
    </message>
    <message id="zpk-22076">
        <source>Use Full MS Store</source>
        <translation>Всё хранилище MS</translation>
    </message>
    <message id="zpk-22077">
        <source>[Installed cert.]</source>
        <translation>[Установл. сертификат]</translation>
    </message>
    <message id="zpk-22078">
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message id="zpk-22079">
        <source>Warning: Reboot Required after radio mode change.</source>
        <translation>Внимание: после смены режима радио требуется перезагрузка.</translation>
    </message>
    <message id="zpk-22080">
        <source>Error: You must select at least one profile for auto profile!</source>
        <translation>Ошибка: для автопрофиля нужно выбрать хотя бы один профиль!</translation>
    </message>
    <message id="zpk-22081">
        <source>Can't delete, active profile</source>
        <translation>Нельзя удалить активный профиль</translation>
    </message>
    <message id="zpk-22082">
        <source>Delete Profile?</source>
        <translation>Удалить профиль?</translation>
    </message>
    <message id="zpk-22083">
        <source>Confirm Profile Delete</source>
        <translation>Подтверждение удаления профиля</translation>
    </message>
    <message id="zpk-22084">
        <source>WPA</source>
        <translation>WPA</translation>
    </message>
    <message id="zpk-22085">
        <source>Encryption</source>
        <translation>Шифрование</translation>
    </message>
    <message id="zpk-22086">
        <source>WAPI</source>
        <translation>WAPI</translation>
    </message>
    <message id="zpk-22087">
        <source>Authentication</source>
        <translation>Проверка подлинности</translation>
    </message>
    <message id="zpk-22088">
        <source>Fast Reauth</source>
        <translation>Быстрая повторная проверка</translation>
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
        <translation>НЕТ</translation>
    </message>
    <message id="zpk-22107">
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message id="zpk-22108">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="zpk-22109">
        <source>PAC Filename</source>
        <translation>Файл PAC</translation>
    </message>
    <message id="zpk-22110">
        <source>PAC Password</source>
        <translation>Пароль PAC</translation>
    </message>
    <message id="zpk-22111">
        <source>CA Cert</source>
        <translation>Сертификат ЦС</translation>
    </message>
    <message id="zpk-22112">
        <source>User Cert</source>
        <translation>Сертификат польз.</translation>
    </message>
    <message id="zpk-22113">
        <source>Passphrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message id="zpk-22114">
        <source>WEP Key1:</source>
        <translation>Ключ WEP 1:</translation>
    </message>
    <message id="zpk-22115">
        <source>WEP Key2:</source>
        <translation>Ключ WEP 2:</translation>
    </message>
    <message id="zpk-22116">
        <source>WEP Key3:</source>
        <translation>Ключ WEP 3:</translation>
    </message>
    <message id="zpk-22117">
        <source>WEP Key4:</source>
        <translation>Ключ WEP 4:</translation>
    </message>
    <message id="zpk-22118">
        <source>TX Key</source>
        <translation>Ключ TX</translation>
    </message>
    <message id="zpk-22119">
        <source>Error: Must select WPA type.</source>
        <translation>Ошибка: выберите тип WPA.</translation>
    </message>
    <message id="zpk-22120">
        <source>Error: Must select WPA type or WEP.</source>
        <translation>Ошибка: выберите тип WPA или WEP.</translation>
    </message>
    <message id="zpk-22121">
        <source>Error: Must select WPA type and Authentication type.</source>
        <translation>Ошибка: выберите тип WPA и тип проверки подлинности.</translation>
    </message>
    <message id="zpk-22122">
        <source>Error: Must select Authenticaion type and Encryption.</source>
        <translation>Ошибка: выберите тип проверки подлинности и шифрование.</translation>
    </message>
    <message id="zpk-22123">
        <source>Error: Must select Encryption.</source>
        <translation>Ошибка: выберите шифрование.</translation>
    </message>
    <message id="zpk-22124">
        <source>Error: Must select Authentication type.</source>
        <translation>Ошибка: выберите тип проверки подлинности.</translation>
    </message>
    <message id="zpk-22125">
        <source>Error: Passphrase must be between 8 and 64 characters long.</source>
        <translation>Ошибка: парольная фраза должна содержать от 8 до 64 символов.</translation>
    </message>
    <message id="zpk-22126">
        <source>Error: Can either select None or WEP for AD HOC mode.</source>
        <translation>Ошибка: в режиме AD HOC можно выбрать только «Нет» или WEP.</translation>
    </message>
    <message id="zpk-22127">
        <source>Error: Cannot select "Shared" without using "WEP".</source>
        <translation>Ошибка: нельзя выбрать "Общий ключ" без "WEP".</translation>
    </message>
    <message id="zpk-22128">
        <source>PSK must be hexadecimal chars only (0-9,a-f)</source>
        <translation>PSK может содержать только шестнадцатеричные символы (0-9, a-f)</translation>
    </message>
    <message id="zpk-22129">
        <source>Error: Invalid Tx KEY .</source>
        <translation>Ошибка: недопустимый ключ TX.</translation>
    </message>
    <message id="zpk-22130">
        <source>Error: CCKM needs TKIP/AES with WPA/WPA2, or AES-CCMP with WPA2.</source>
        <translation>Ошибка: для CCKM нужен TKIP/AES с WPA/WPA2 или AES-CCMP с WPA2.</translation>
    </message>
    <message id="zpk-22131">
        <source>Hex keys are 10 or 26 digits.
ASCII keys are 5 or 13 characters.</source>
        <translation>Шестнадцатеричный ключ — 10 или 26 цифр.
Ключ ASCII — 5 или 13 символов.</translation>
    </message>
    <message id="zpk-22132">
        <source>Error: The EAP-FAST password takes at most 33 characters.</source>
        <translation>Ошибка: пароль EAP-FAST может содержать не более 33 символов.</translation>
    </message>
    <message id="zpk-22133">
        <source>Error: Profile name invalid.</source>
        <translation>Ошибка: недопустимое имя профиля.</translation>
    </message>
    <message id="zpk-22134">
        <source>Error: Profile configuration invalid.</source>
        <translation>Ошибка: недопустимая конфигурация профиля.</translation>
    </message>
    <message id="zpk-22135">
        <source>Error: Unable to delete profile.</source>
        <translation>Ошибка: не удаётся удалить профиль.</translation>
    </message>
    <message id="zpk-22136">
        <source>Error: Invalid EAP type.</source>
        <translation>Ошибка: недопустимый тип EAP.</translation>
    </message>
    <message id="zpk-22137">
        <source>Error: Invalid WEP type.</source>
        <translation>Ошибка: недопустимый тип WEP.</translation>
    </message>
    <message id="zpk-22138">
        <source>Error: Unable to modify profile.</source>
        <translation>Ошибка: не удаётся изменить профиль.</translation>
    </message>
    <message id="zpk-22139">
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message id="zpk-22140">
        <source>Profile:</source>
        <translation>Профиль:</translation>
    </message>
    <message id="zpk-22141">
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message id="zpk-22142">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="zpk-22143">
        <source>Value:</source>
        <translation>Значение:</translation>
    </message>
    <message id="zpk-22144">
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message id="zpk-22145">
        <source>Select Cert</source>
        <translation>Выбрать сертификат</translation>
    </message>
    <message id="zpk-22146">
        <source>Error: Invalid certificate file name.</source>
        <translation>Ошибка: недопустимое имя файла сертификата.</translation>
    </message>
    <message id="zpk-22147">
        <source>Error: The profile was renamed or deleted since it was loaded. The stored profiles are shown again.</source>
        <translation>Ошибка: профиль был переименован или удалён после загрузки. Снова показаны сохранённые профили.</translation>
    </message>
    <message id="zpk-22148">
        <source>Changed, not committed yet</source>
        <translation>Изменено, ещё не применено</translation>
    </message>
    <message id="zpk-22149">
        <source>Too long for this field: not taken</source>
        <translation>Слишком длинно для этого поля: не принято</translation>
    </message>
</context>
</TS>
