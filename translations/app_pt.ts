<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="zpk-3">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="zpk-1537">
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message id="zpk-2308">
        <source>Kestu Connection Manager reads and checks certificates with OpenSSL, the cryptography toolkit of the OpenSSL Project (https://www.openssl.org/), used under the Apache License 2.0. OpenSSL grew out of SSLeay, the cryptographic library written by Eric Young and Tim Hudson. Our thanks go to them and to every contributor to the project.</source>
        <translation>O Kestu Connection Manager lê e verifica certificados com o OpenSSL, o kit de ferramentas de criptografia do Projeto OpenSSL (https://www.openssl.org/), usado sob a Licença Apache 2.0. O OpenSSL nasceu do SSLeay, a biblioteca criptográfica escrita por Eric Young e Tim Hudson. Nossos agradecimentos a eles e a todos que contribuem com o projeto.</translation>
    </message>
    <message id="zpk-20001">
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message id="zpk-20002">
        <source>Manage Profiles</source>
        <translation>Gerenciar perfis</translation>
    </message>
    <message id="zpk-20003">
        <source>Admin Login</source>
        <translation>Login de administrador</translation>
    </message>
    <message id="zpk-20004">
        <source>Login as an administrator to modify and create profiles and global settings.</source>
        <translation>Faça login como administrador para modificar e criar perfis e configurações globais.</translation>
    </message>
    <message id="zpk-20005">
        <source>Enter Admin Password:</source>
        <translation>Senha de administrador:</translation>
    </message>
    <message id="zpk-20006">
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message id="zpk-20007">
        <source>Logout</source>
        <translation>Sair</translation>
    </message>
    <message id="zpk-20008">
        <source>You must run ZPK as an administrator in order to configure ZPK settings.</source>
        <translation>Você precisa executar o ZPK como administrador para definir as configurações do ZPK.</translation>
    </message>
    <message id="zpk-20009">
        <source>Incorrect Password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message id="zpk-20010">
        <source>Enter Password to configure.</source>
        <translation>Digite a senha para configurar.</translation>
    </message>
    <message id="zpk-20011">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="zpk-20012">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="zpk-20013">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="zpk-20014">
        <source>ZPK: </source>
        <translation>ZPK: </translation>
    </message>
    <message id="zpk-20015">
        <source>Driver: </source>
        <translation>Driver: </translation>
    </message>
    <message id="zpk-20016">
        <source>NVRAM: </source>
        <translation>NVRAM: </translation>
    </message>
    <message id="zpk-20017">
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message id="zpk-20018">
        <source>Supplicant: </source>
        <translation>Suplicante: </translation>
    </message>
    <message id="zpk-20019">
        <source>Build Version: </source>
        <translation>Versão da compilação: </translation>
    </message>
    <message id="zpk-20020">
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message id="zpk-20021">
        <source>Unable to execute link!</source>
        <translation>Não foi possível abrir o link!</translation>
    </message>
    <message id="zpk-20023">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="zpk-20024">
        <source>Acknowledgement</source>
        <translation>Agradecimentos</translation>
    </message>
</context>
</TS>
