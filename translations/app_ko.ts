<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name></name>
    <message id="zpk-3">
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message id="zpk-1537">
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message id="zpk-2308">
        <source>Kestu Connection Manager reads and checks certificates with OpenSSL, the cryptography toolkit of the OpenSSL Project (https://www.openssl.org/), used under the Apache License 2.0. OpenSSL grew out of SSLeay, the cryptographic library written by Eric Young and Tim Hudson. Our thanks go to them and to every contributor to the project.</source>
        <translation>Kestu Connection Manager는 OpenSSL 프로젝트(https://www.openssl.org/)의 암호화 도구 키트인 OpenSSL을 Apache License 2.0에 따라 사용하여 인증서를 읽고 검사합니다. OpenSSL은 Eric Young과 Tim Hudson이 작성한 암호화 라이브러리 SSLeay에서 출발했습니다. 이분들과 프로젝트에 기여한 모든 분께 감사드립니다.</translation>
    </message>
    <message id="zpk-20001">
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message id="zpk-20002">
        <source>Manage Profiles</source>
        <translation>프로필 관리</translation>
    </message>
    <message id="zpk-20003">
        <source>Admin Login</source>
        <translation>관리자 로그인</translation>
    </message>
    <message id="zpk-20004">
        <source>Login as an administrator to modify and create profiles and global settings.</source>
        <translation>프로필과 전역 설정을 수정하고 만들려면 관리자로 로그인하십시오.</translation>
    </message>
    <message id="zpk-20005">
        <source>Enter Admin Password:</source>
        <translation>관리자 암호 입력:</translation>
    </message>
    <message id="zpk-20006">
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message id="zpk-20007">
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message id="zpk-20008">
        <source>You must run ZPK as an administrator in order to configure ZPK settings.</source>
        <translation>ZPK 설정을 구성하려면 ZPK를 관리자 권한으로 실행해야 합니다.</translation>
    </message>
    <message id="zpk-20009">
        <source>Incorrect Password</source>
        <translation>암호가 올바르지 않습니다.</translation>
    </message>
    <message id="zpk-20010">
        <source>Enter Password to configure.</source>
        <translation>구성하려면 암호를 입력하십시오.</translation>
    </message>
    <message id="zpk-20011">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="zpk-20012">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="zpk-20013">
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message id="zpk-20014">
        <source>ZPK: </source>
        <translation>ZPK: </translation>
    </message>
    <message id="zpk-20015">
        <source>Driver: </source>
        <translation>드라이버: </translation>
    </message>
    <message id="zpk-20016">
        <source>NVRAM: </source>
        <translation>NVRAM: </translation>
    </message>
    <message id="zpk-20017">
        <source>Firmware: </source>
        <translation>펌웨어: </translation>
    </message>
    <message id="zpk-20018">
        <source>Supplicant: </source>
        <translation>서플리컨트: </translation>
    </message>
    <message id="zpk-20019">
        <source>Build Version: </source>
        <translation>빌드 버전: </translation>
    </message>
    <message id="zpk-20020">
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message id="zpk-20021">
        <source>Unable to execute link!</source>
        <translation>링크를 열 수 없습니다!</translation>
    </message>
    <message id="zpk-20023">
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message id="zpk-20024">
        <source>Acknowledgement</source>
        <translation>감사의 글</translation>
    </message>
</context>
</TS>
