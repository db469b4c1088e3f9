<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="zpk-3">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="zpk-1537">
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message id="zpk-2308">
        <source>Kestu Connection Manager reads and checks certificates with OpenSSL, the cryptography toolkit of the OpenSSL Project (https://www.openssl.org/), used under the Apache License 2.0. OpenSSL grew out of SSLeay, the cryptographic library written by Eric Young and Tim Hudson. Our thanks go to them and to every contributor to the project.</source>
        <translation>Kestu Connection Manager lee y comprueba los certificados con OpenSSL, el conjunto de herramientas criptográficas del Proyecto OpenSSL (https://www.openssl.org/), utilizado bajo la Licencia Apache 2.0. OpenSSL nació de SSLeay, la biblioteca criptográfica escrita por Eric Young y Tim Hudson. Nuestro agradecimiento a ellos y a todas las personas que contribuyen al proyecto.</translation>
    </message>
    <message id="zpk-20001">
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message id="zpk-20002">
        <source>Manage Profiles</source>
        <translation>Administrar perfiles</translation>
    </message>
    <message id="zpk-20003">
        <source>Admin Login</source>
        <translation>Inicio de sesión de administrador</translation>
    </message>
    <message id="zpk-20004">
        <source>Login as an administrator to modify and create profiles and global settings.</source>
        <translation>Inicie sesión como administrador para modificar y crear perfiles y la configuración global.</translation>
    </message>
    <message id="zpk-20005">
        <source>Enter Admin Password:</source>
        <translation>Contraseña de administrador:</translation>
    </message>
    <message id="zpk-20006">
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="zpk-20007">
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="zpk-20008">
        <source>You must run ZPK as an administrator in order to configure ZPK settings.</source>
        <translation>Debe ejecutar ZPK como administrador para configurar los ajustes de ZPK.</translation>
    </message>
    <message id="zpk-20009">
        <source>Incorrect Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message id="zpk-20010">
        <source>Enter Password to configure.</source>
        <translation>Introduzca la contraseña para configurar.</translation>
    </message>
    <message id="zpk-20011">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="zpk-20012">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="zpk-20013">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="zpk-20014">
        <source>ZPK: </source>
        <translation>ZPK: </translation>
    </message>
    <message id="zpk-20015">
        <source>Driver: </source>
        <translation>Controlador: </translation>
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
        <translation>Versión de compilación: </translation>
    </message>
    <message id="zpk-20020">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="zpk-20021">
        <source>Unable to execute link!</source>
        <translation>¡No se puede abrir el vínculo!</translation>
    </message>
    <message id="zpk-20023">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="zpk-20024">
        <source>Acknowledgement</source>
        <translation>Reconocimiento</translation>
    </message>
</context>
</TS>
