<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="zpk-23001">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="zpk-23002">
        <source>Ping Tools</source>
        <translation>Ferramentas de ping</translation>
    </message>
    <message id="zpk-23003">
        <source>Utilities</source>
        <translation>Utilitários</translation>
    </message>
    <message id="zpk-23004">
        <source>Profile: </source>
        <translation>Perfil: </translation>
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
        <translation>Intervalo de beacon:</translation>
    </message>
    <message id="zpk-23008">
        <source>Bit Rate: </source>
        <translation>Taxa de bits: </translation>
    </message>
    <message id="zpk-23009">
        <source>IBSS Name: </source>
        <translation>Nome IBSS: </translation>
    </message>
    <message id="zpk-23010">
        <source>[Unknown]</source>
        <translation>[Desconhecido]</translation>
    </message>
    <message id="zpk-23011">
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message id="zpk-23012">
        <source>AP Name: </source>
        <translation>Nome do AP: </translation>
    </message>
    <message id="zpk-23013">
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message id="zpk-23014">
        <source>Tx Power:  </source>
        <translation>Potência Tx:  </translation>
    </message>
    <message id="zpk-23015">
        <source>DTIM: </source>
        <translation>DTIM: </translation>
    </message>
    <message id="zpk-23017">
        <source>Signal Quality: </source>
        <translation>Qualidade do sinal: </translation>
    </message>
    <message id="zpk-23018">
        <source>Reg. Domain: </source>
        <translation>Domínio reg.: </translation>
    </message>
    <message id="zpk-23019">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="zpk-23020">
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message id="zpk-23021">
        <source>Renew IP</source>
        <translation>Renovar IP</translation>
    </message>
    <message id="zpk-23022">
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message id="zpk-23023">
        <source>Payload</source>
        <translation>Carga útil</translation>
    </message>
    <message id="zpk-23024">
        <source>Delay (ms)</source>
        <translation>Atraso (ms)</translation>
    </message>
    <message id="zpk-23025">
        <source>Timeout (ms)</source>
        <translation>Tempo limite (ms)</translation>
    </message>
    <message id="zpk-23026">
        <source> bytes</source>
        <translation> bytes</translation>
    </message>
    <message id="zpk-23027">
        <source>Dump Location...</source>
        <translation>Salvar diagnóstico...</translation>
    </message>
    <message id="zpk-23028">
        <source>Import/Export</source>
        <translation>Importar/Exportar</translation>
    </message>
    <message id="zpk-23029">
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message id="zpk-23030">
        <source>Text(Low)</source>
        <translation>Texto (baixo)</translation>
    </message>
    <message id="zpk-23031">
        <source>Text(Medium)</source>
        <translation>Texto (médio)</translation>
    </message>
    <message id="zpk-23032">
        <source>Text(High)</source>
        <translation>Texto (alto)</translation>
    </message>
    <message id="zpk-23033">
        <source>Serial(Low)</source>
        <translation>Serial (baixo)</translation>
    </message>
    <message id="zpk-23034">
        <source>Serial(Medium)</source>
        <translation>Serial (médio)</translation>
    </message>
    <message id="zpk-23035">
        <source>Serial(High)</source>
        <translation>Serial (alto)</translation>
    </message>
    <message id="zpk-23037">
        <source>Invalid Device IP Address.</source>
        <translation>Endereço IP do dispositivo inválido.</translation>
    </message>
    <message id="zpk-23038">
        <source>Invalid Destination IP Address.</source>
        <translation>Endereço IP de destino inválido.</translation>
    </message>
    <message id="zpk-23039">
        <source>Invalid Ping Delay</source>
        <translation>Atraso de ping inválido</translation>
    </message>
    <message id="zpk-23040">
        <source>Invalid Ping Timeout</source>
        <translation>Tempo limite de ping inválido</translation>
    </message>
    <message id="zpk-23041">
        <source>MODIFICATION ERROR</source>
        <translation>ERRO DE MODIFICAÇÃO</translation>
    </message>
    <message id="zpk-23042">
        <source>Import from:</source>
        <translation>Importar de:</translation>
    </message>
    <message id="zpk-23043">
        <source>Export to:</source>
        <translation>Exportar para:</translation>
    </message>
    <message id="zpk-23044">
        <source>Global Settings</source>
        <translation>Configurações globais</translation>
    </message>
    <message id="zpk-23045">
        <source>Third Party Config</source>
        <translation>Configuração de terceiros</translation>
    </message>
    <message id="zpk-23046">
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message id="zpk-23047">
        <source>Add to existing</source>
        <translation>Adicionar aos existentes</translation>
    </message>
    <message id="zpk-23048">
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message id="zpk-23049">
        <source>File Info</source>
        <translation>Informações do arquivo</translation>
    </message>
    <message id="zpk-23050">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="zpk-23051">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="zpk-23052">
        <source>[present]</source>
        <translation>[presente]</translation>
    </message>
    <message id="zpk-23053">
        <source>[absent]</source>
        <translation>[ausente]</translation>
    </message>
    <message id="zpk-23054">
        <source> in file</source>
        <translation> no arquivo</translation>
    </message>
    <message id="zpk-23055">
        <source> in NQA</source>
        <translation> no NQA</translation>
    </message>
    <message id="zpk-23056">
        <source>Nothing to export!</source>
        <translation>Nada para exportar!</translation>
    </message>
    <message id="zpk-23057">
        <source>Error in exporting file</source>
        <translation>Erro ao exportar o arquivo</translation>
    </message>
    <message id="zpk-23058">
        <source>Invalid config file</source>
        <translation>Arquivo de configuração inválido</translation>
    </message>
    <message id="zpk-23059">
        <source>Nothing to import!</source>
        <translation>Nada para importar!</translation>
    </message>
    <message id="zpk-23060">
        <source>Error in importing file</source>
        <translation>Erro ao importar o arquivo</translation>
    </message>
    <message id="zpk-23061">
        <source>Error in importing profile settings</source>
        <translation>Erro ao importar as configurações de perfis</translation>
    </message>
    <message id="zpk-23062">
        <source>Too many profiles.  Delete profiles or use Replace option.</source>
        <translation>Perfis demais.  Exclua perfis ou use a opção Substituir.</translation>
    </message>
    <message id="zpk-23063">
        <source>Error in importing profiles (144)</source>
        <translation>Erro ao importar perfis (144)</translation>
    </message>
    <message id="zpk-23064">
        <source>Error in importing global settings</source>
        <translation>Erro ao importar as configurações globais</translation>
    </message>
    <message id="zpk-23065">
        <source>Error in importing third party settings</source>
        <translation>Erro ao importar as configurações de terceiros</translation>
    </message>
    <message id="zpk-23066">
        <source>Error in importing global config settings</source>
        <translation>Erro ao importar os parâmetros de configuração global</translation>
    </message>
    <message id="zpk-23067">
        <source>Error in importing third party config settings</source>
        <translation>Erro ao importar os parâmetros de configuração de terceiros</translation>
    </message>
    <message id="zpk-23068">
        <source>MRW files</source>
        <translation>Arquivos MRW</translation>
    </message>
    <message id="zpk-23069">
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message id="zpk-23070">
        <source>Text Files</source>
        <translation>Arquivos de texto</translation>
    </message>
    <message id="zpk-23072">
        <source>Signal history</source>
        <translation>Histórico do sinal</translation>
    </message>
    <message id="zpk-23073">
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message id="zpk-23074">
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message id="zpk-23075">
        <source>Settings file</source>
        <translation>Arquivo de configurações</translation>
    </message>
    <message id="zpk-23076">
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message id="zpk-23077">
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message id="zpk-23078">
        <source>Driver debug level</source>
        <translation>Nível de depuração do driver</translation>
    </message>
    <message id="zpk-23079">
        <source>Strength (dBm)</source>
        <translation>Intensidade (dBm)</translation>
    </message>
    <message id="zpk-23080">
        <source>Quality (%)</source>
        <translation>Qualidade (%)</translation>
    </message>
    <message id="zpk-23081">
        <source>Last 10 minutes</source>
        <translation>Últimos 10 minutos</translation>
    </message>
    <message id="zpk-23082">
        <source>Result indicator</source>
        <translation>Indicador de resultado</translation>
    </message>
    <message id="zpk-23083">
        <source>Client address</source>
        <translation>Endereço do cliente</translation>
    </message>
</context>
</TS>
