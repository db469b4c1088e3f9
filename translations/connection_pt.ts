<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="zpk-791">
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message id="zpk-770">
        <source>Down</source>
        <translation>Inativo</translation>
    </message>
    <message id="zpk-772">
        <source>Not Associated</source>
        <translation>Não associado</translation>
    </message>
    <message id="zpk-805">
        <source>FCC Test Mode</source>
        <translation>Modo de teste FCC</translation>
    </message>
    <message id="zpk-769">
        <source>Not MRW card</source>
        <translation>Não é uma placa MRW</translation>
    </message>
    <message id="zpk-771">
        <source>Externally Disabled</source>
        <translation>Desativado externamente</translation>
    </message>
    <message id="zpk-809">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="zpk-810">
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
    <message id="zpk-808">
        <source>Radio Disabled</source>
        <translation>Rádio desativado</translation>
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
        <translation>Intensidade do sinal: </translation>
    </message>
    <message id="zpk-775">
        <source>LEAP Authenticated</source>
        <translation>Autenticado com LEAP</translation>
    </message>
    <message id="zpk-776">
        <source>EAP-FAST Authenticated</source>
        <translation>Autenticado com EAP-FAST</translation>
    </message>
    <message id="zpk-777">
        <source>MS-PEAP Authenticated</source>
        <translation>Autenticado com MS-PEAP</translation>
    </message>
    <message id="zpk-778">
        <source>PEAP-GTC Authenticated</source>
        <translation>Autenticado com PEAP-GTC</translation>
    </message>
    <message id="zpk-779">
        <source>EAP-TLS Authenticated</source>
        <translation>Autenticado com EAP-TLS</translation>
    </message>
    <message id="zpk-780">
        <source>EAP-TTLS Authenticated</source>
        <translation>Autenticado com EAP-TTLS</translation>
    </message>
    <message id="zpk-807">
        <source>PEAP-TLS Authenticated</source>
        <translation>Autenticado com PEAP-TLS</translation>
    </message>
    <message id="zpk-21001">
        <source>Status: Associated to </source>
        <translation>Status: Associado a </translation>
    </message>
    <message id="zpk-21002">
        <source>Associated to </source>
        <translation>Associado a </translation>
    </message>
    <message id="zpk-21003">
        <source>Status: Connected to </source>
        <translation>Status: Conectado a </translation>
    </message>
    <message id="zpk-21004">
        <source>Connected to </source>
        <translation>Conectado a </translation>
    </message>
    <message id="zpk-21005">
        <source>Status: Authenticated to </source>
        <translation>Status: Autenticado em </translation>
    </message>
    <message id="zpk-21006">
        <source>Authenticated to </source>
        <translation>Autenticado em </translation>
    </message>
    <message id="zpk-21007">
        <source> to </source>
        <translation> em </translation>
    </message>
    <message id="zpk-21008">
        <source>Ping Running...</source>
        <translation>Ping em execução...</translation>
    </message>
    <message id="zpk-21009">
        <source>Advanced</source>
        <translation>Avançado</translation>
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
        <translation>Ícone de intensidade do sinal</translation>
    </message>
    <message id="zpk-788">
        <source>Active Profile:</source>
        <translation>Perfil ativo:</translation>
    </message>
    <message id="zpk-1030">
        <source>Scan</source>
        <translation>Procurar</translation>
    </message>
    <message id="zpk-21013">
        <source>Auto Profile</source>
        <translation>Perfil automático</translation>
    </message>
    <message id="zpk-21014">
        <source>ThirdPartyConfig</source>
        <translation>ThirdPartyConfig</translation>
    </message>
    <message id="zpk-21015">
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message id="zpk-21016">
        <source>Warning: Reboot Required to change profile.</source>
        <translation>Aviso: é necessário reiniciar para trocar de perfil.</translation>
    </message>
    <message id="zpk-21017">
        <source>CCKM is disabled when CCX is Off. This will cause this profile to not work properly</source>
        <translation>O CCKM é desativado quando o CCX está desligado. Este perfil não funcionará corretamente</translation>
    </message>
    <message id="zpk-21018">
        <source>Manage Devices</source>
        <translation>Gerenciar dispositivos</translation>
    </message>
    <message id="zpk-21019">
        <source>Discoverable</source>
        <translation>Detectável</translation>
    </message>
    <message id="zpk-21020">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message id="zpk-21021">
        <source>Configure</source>
        <translation>Configurar</translation>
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
        <translation>Segurança</translation>
    </message>
    <message id="zpk-21025">
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message id="zpk-21026">
        <source>Error: Maximum amount of profiles reached.</source>
        <translation>Erro: o número máximo de perfis foi atingido.</translation>
    </message>
    <message id="zpk-21027">
        <source>Unable to Configure an SSID with both WPA2 and TKIP</source>
        <translation>Não é possível configurar um SSID com WPA2 e TKIP ao mesmo tempo</translation>
    </message>
    <message id="zpk-21028">
        <source>Create a new profile?
  SSID: </source>
        <translation>Criar um novo perfil?
  SSID: </translation>
    </message>
    <message id="zpk-21029">
        <source>
  Encryption: </source>
        <translation>
  Criptografia: </translation>
    </message>
    <message id="zpk-21030">
        <source>
  EAP Type: </source>
        <translation>
  Tipo de EAP: </translation>
    </message>
    <message id="zpk-21031">
        <source>

You may be prompted to enter
credentials or keys.</source>
        <translation>

Pode ser solicitado que você informe
credenciais ou chaves.</translation>
    </message>
    <message id="zpk-21032">
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message id="zpk-21033">
        <source>Enter a unique name for this profile:</source>
        <translation>Digite um nome exclusivo para este perfil:</translation>
    </message>
    <message id="zpk-21034">
        <source>Create a unique name for the profile.</source>
        <translation>Crie um nome exclusivo para o perfil.</translation>
    </message>
    <message id="zpk-21035">
        <source>ERROR: Max amount of profiles reached.</source>
        <translation>ERRO: o número máximo de perfis foi atingido.</translation>
    </message>
    <message id="zpk-21036">
        <source>ERROR: adding new profile.</source>
        <translation>ERRO: não foi possível adicionar o novo perfil.</translation>
    </message>
    <message id="zpk-21037">
        <source>Profile Name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message id="zpk-21038">
        <source>Networks</source>
        <translation>Redes</translation>
    </message>
    <message id="zpk-21039">
        <source>Profile name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message id="zpk-21040">
        <source>Active profile</source>
        <translation>Perfil ativo</translation>
    </message>
</context>
</TS>
