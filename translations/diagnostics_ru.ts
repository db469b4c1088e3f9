<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="zpk-23001">
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message id="zpk-23002">
        <source>Ping Tools</source>
        <translation>Средства ping</translation>
    </message>
    <message id="zpk-23003">
        <source>Utilities</source>
        <translation>Служебные</translation>
    </message>
    <message id="zpk-23004">
        <source>Profile: </source>
        <translation>Профиль: </translation>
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
        <translation>Интервал маяка:</translation>
    </message>
    <message id="zpk-23008">
        <source>Bit Rate: </source>
        <translation>Скорость: </translation>
    </message>
    <message id="zpk-23009">
        <source>IBSS Name: </source>
        <translation>Имя IBSS: </translation>
    </message>
    <message id="zpk-23010">
        <source>[Unknown]</source>
        <translation>[Неизвестно]</translation>
    </message>
    <message id="zpk-23011">
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message id="zpk-23012">
        <source>AP Name: </source>
        <translation>Имя AP: </translation>
    </message>
    <message id="zpk-23013">
        <source>Channel:</source>
        <translation>Канал:</translation>
    </message>
    <message id="zpk-23014">
        <source>Tx Power:  </source>
        <translation>Мощность Tx:  </translation>
    </message>
    <message id="zpk-23015">
        <source>DTIM: </source>
        <translation>DTIM: </translation>
    </message>
    <message id="zpk-23017">
        <source>Signal Quality: </source>
        <translation>Качество сигнала: </translation>
    </message>
    <message id="zpk-23018">
        <source>Reg. Domain: </source>
        <translation>Рег. домен: </translation>
    </message>
    <message id="zpk-23019">
        <source>Start</source>
        <translation>Запуск</translation>
    </message>
    <message id="zpk-23020">
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message id="zpk-23021">
        <source>Renew IP</source>
        <translation>Обновить IP</translation>
    </message>
    <message id="zpk-23022">
        <source>Reconnect</source>
        <translation>Переподключить</translation>
    </message>
    <message id="zpk-23023">
        <source>Payload</source>
        <translation>Размер данных</translation>
    </message>
    <message id="zpk-23024">
        <source>Delay (ms)</source>
        <translation>Задержка (мс)</translation>
    </message>
    <message id="zpk-23025">
        <source>Timeout (ms)</source>
        <translation>Тайм-аут (мс)</translation>
    </message>
    <message id="zpk-23026">
        <source> bytes</source>
        <translation> байт</translation>
    </message>
    <message id="zpk-23027">
        <source>Dump Location...</source>
        <translation>Сохранить дамп...</translation>
    </message>
    <message id="zpk-23028">
        <source>Import/Export</source>
        <translation>Импорт/экспорт</translation>
    </message>
    <message id="zpk-23029">
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message id="zpk-23030">
        <source>Text(Low)</source>
        <translation>Текст (низкий)</translation>
    </message>
    <message id="zpk-23031">
        <source>Text(Medium)</source>
        <translation>Текст (средний)</translation>
    </message>
    <message id="zpk-23032">
        <source>Text(High)</source>
        <translation>Текст (высокий)</translation>
    </message>
    <message id="zpk-23033">
        <source>Serial(Low)</source>
        <translation>Последов. (низкий)</translation>
    </message>
    <message id="zpk-23034">
        <source>Serial(Medium)</source>
        <translation>Последов. (средний)</translation>
    </message>
    <message id="zpk-23035">
        <source>Serial(High)</source>
        <translation>Последов. (высокий)</translation>
    </message>
    <message id="zpk-23037">
        <source>Invalid Device IP Address.</source>
        <translation>Недопустимый IP-адрес устройства.</translation>
    </message>
    <message id="zpk-23038">
        <source>Invalid Destination IP Address.</source>
        <translation>Недопустимый IP-адрес назначения.</translation>
    </message>
    <message id="zpk-23039">
        <source>Invalid Ping Delay</source>
        <translation>Недопустимая задержка ping</translation>
    </message>
    <message id="zpk-23040">
        <source>Invalid Ping Timeout</source>
        <translation>Недопустимый тайм-аут ping</translation>
    </message>
    <message id="zpk-23041">
        <source>MODIFICATION ERROR</source>
        <translation>ОШИБКА ИЗМЕНЕНИЯ</translation>
    </message>
    <message id="zpk-23042">
        <source>Import from:</source>
        <translation>Импорт из:</translation>
    </message>
    <message id="zpk-23043">
        <source>Export to:</source>
        <translation>Экспорт в:</translation>
    </message>
    <message id="zpk-23044">
        <source>Global Settings</source>
        <translation>Глобальные параметры</translation>
    </message>
    <message id="zpk-23045">
        <source>Third Party Config</source>
        <translation>Сторонняя конфигурация</translation>
    </message>
    <message id="zpk-23046">
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message id="zpk-23047">
        <source>Add to existing</source>
        <translation>Добавить к имеющимся</translation>
    </message>
    <message id="zpk-23048">
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message id="zpk-23049">
        <source>File Info</source>
        <translation>Сведения о файле</translation>
    </message>
    <message id="zpk-23050">
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message id="zpk-23051">
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message id="zpk-23052">
        <source>[present]</source>
        <translation>[есть]</translation>
    </message>
    <message id="zpk-23053">
        <source>[absent]</source>
        <translation>[нет]</translation>
    </message>
    <message id="zpk-23054">
        <source> in file</source>
        <translation> в файле</translation>
    </message>
    <message id="zpk-23055">
        <source> in NQA</source>
        <translation> в NQA</translation>
    </message>
    <message id="zpk-23056">
        <source>Nothing to export!</source>
        <translation>Нечего экспортировать!</translation>
    </message>
    <message id="zpk-23057">
        <source>Error in exporting file</source>
        <translation>Ошибка при экспорте файла</translation>
    </message>
    <message id="zpk-23058">
        <source>Invalid config file</source>
        <translation>Недопустимый файл конфигурации</translation>
    </message>
    <message id="zpk-23059">
        <source>Nothing to import!</source>
        <translation>Нечего импортировать!</translation>
    </message>
    <message id="zpk-23060">
        <source>Error in importing file</source>
        <translation>Ошибка при импорте файла</translation>
    </message>
    <message id="zpk-23061">
        <source>Error in importing profile settings</source>
        <translation>Ошибка при импорте параметров профилей</translation>
    </message>
    <message id="zpk-23062">
        <source>Too many profiles.  Delete profiles or use Replace option.</source>
        <translation>Слишком много профилей.  Удалите профили или выберите «Заменить».</translation>
    </message>
    <message id="zpk-23063">
        <source>Error in importing profiles (144)</source>
        <translation>Ошибка при импорте профилей (144)</translation>
    </message>
    <message id="zpk-23064">
        <source>Error in importing global settings</source>
        <translation>Ошибка при импорте глобальных параметров</translation>
    </message>
    <message id="zpk-23065">
        <source>Error in importing third party settings</source>
        <translation>Ошибка при импорте сторонних параметров</translation>
    </message>
    <message id="zpk-23066">
        <source>Error in importing global config settings</source>
        <translation>Ошибка при импорте глобальной конфигурации</translation>
    </message>
    <message id="zpk-23067">
        <source>Error in importing third party config settings</source>
        <translation>Ошибка при импорте сторонней конфигурации</translation>
    </message>
    <message id="zpk-23068">
        <source>MRW files</source>
        <translation>Файлы MRW</translation>
    </message>
    <message id="zpk-23069">
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message id="zpk-23070">
        <source>Text Files</source>
        <translation>Текстовые файлы</translation>
    </message>
    <message id="zpk-23072">
        <source>Signal history</source>
        <translation>История сигнала</translation>
    </message>
    <message id="zpk-23073">
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message id="zpk-23074">
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message id="zpk-23075">
        <source>Settings file</source>
        <translation>Файл параметров</translation>
    </message>
    <message id="zpk-23076">
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message id="zpk-23077">
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message id="zpk-23078">
        <source>Driver debug level</source>
        <translation>Уровень отладки драйвера</translation>
    </message>
    <message id="zpk-23079">
        <source>Strength (dBm)</source>
        <translation>Уровень (дБм)</translation>
    </message>
    <message id="zpk-23080">
        <source>Quality (%)</source>
        <translation>Качество (%)</translation>
    </message>
    <message id="zpk-23081">
        <source>Last 10 minutes</source>
        <translation>Последние 10 минут</translation>
    </message>
    <message id="zpk-23082">
        <source>Result indicator</source>
        <translation>Индикатор результата</translation>
    </message>
    <message id="zpk-23083">
        <source>Client address</source>
        <translation>Адрес клиента</translation>
    </message>
</context>
</TS>
