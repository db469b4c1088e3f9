<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name></name>
    <message id="zpk-22901">
        <source>Certificates</source>
        <translation>인증서</translation>
    </message>
    <message id="zpk-22902">
        <source>Root</source>
        <translation>루트</translation>
    </message>
    <message id="zpk-22903">
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message id="zpk-22904">
        <source>User Cert</source>
        <translation>사용자 인증서</translation>
    </message>
    <message id="zpk-22905">
        <source>Input File</source>
        <translation>입력 파일</translation>
    </message>
    <message id="zpk-22906">
        <source>Input a certificate name to use.</source>
        <translation>사용할 인증서 이름을 입력하십시오.</translation>
    </message>
    <message id="zpk-22907">
        <source>Issued By</source>
        <translation>발급자</translation>
    </message>
    <message id="zpk-22908">
        <source>Issued To</source>
        <translation>발급 대상</translation>
    </message>
    <message id="zpk-22909">
        <source>No cert. selected</source>
        <translation>선택한 인증서 없음</translation>
    </message>
    <message id="zpk-22910">
        <source>Expires</source>
        <translation>만료</translation>
    </message>
    <message id="zpk-22911">
        <source>Unreadable certificate</source>
        <translation>읽을 수 없는 인증서</translation>
    </message>
    <message id="zpk-22912">
        <source>expired</source>
        <translation>만료됨</translation>
    </message>
</context>
</TS>
