<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name></name>
    <message id="zpk-791">
        <source>Status: </source>
        <translation>상태: </translation>
    </message>
    <message id="zpk-770">
        <source>Down</source>
        <translation>작동 중지</translation>
    </message>
    <message id="zpk-772">
        <source>Not Associated</source>
        <translation>결합 안 됨</translation>
    </message>
    <message id="zpk-805">
        <source>FCC Test Mode</source>
        <translation>FCC 테스트 모드</translation>
    </message>
    <message id="zpk-769">
        <source>Not MRW card</source>
        <translation>MRW 카드가 아님</translation>
    </message>
    <message id="zpk-771">
        <source>Externally Disabled</source>
        <translation>외부에서 사용 안 함</translation>
    </message>
    <message id="zpk-809">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="zpk-810">
        <source>Initializing</source>
        <translation>초기화 중</translation>
    </message>
    <message id="zpk-808">
        <source>Radio Disabled</source>
        <translation>무선 사용 안 함</translation>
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
        <translation>신호 강도: </translation>
    </message>
    <message id="zpk-775">
        <source>LEAP Authenticated</source>
        <translation>LEAP 인증됨</translation>
    </message>
    <message id="zpk-776">
        <source>EAP-FAST Authenticated</source>
        <translation>EAP-FAST 인증됨</translation>
    </message>
    <message id="zpk-777">
        <source>MS-PEAP Authenticated</source>
        <translation>MS-PEAP 인증됨</translation>
    </message>
    <message id="zpk-778">
        <source>PEAP-GTC Authenticated</source>
        <translation>PEAP-GTC 인증됨</translation>
    </message>
    <message id="zpk-779">
        <source>EAP-TLS Authenticated</source>
        <translation>EAP-TLS 인증됨</translation>
    </message>
    <message id="zpk-780">
        <source>EAP-TTLS Authenticated</source>
        <translation>EAP-TTLS 인증됨</translation>
    </message>
    <message id="zpk-807">
        <source>PEAP-TLS Authenticated</source>
        <translation>PEAP-TLS 인증됨</translation>
    </message>
    <message id="zpk-21001">
        <source>Status: Associated to </source>
        <translation>상태: 결합됨: </translation>
    </message>
    <message id="zpk-21002">
        <source>Associated to </source>
        <translation>결합됨: </translation>
    </message>
    <message id="zpk-21003">
        <source>Status: Connected to </source>
        <translation>상태: 연결됨: </translation>
    </message>
    <message id="zpk-21004">
        <source>Connected to </source>
        <translation>연결됨: </translation>
    </message>
    <message id="zpk-21005">
        <source>Status: Authenticated to </source>
        <translation>상태: 인증됨: </translation>
    </message>
    <message id="zpk-21006">
        <source>Authenticated to </source>
        <translation>인증됨: </translation>
    </message>
    <message id="zpk-21007">
        <source> to </source>
        <translation>: </translation>
    </message>
    <message id="zpk-21008">
        <source>Ping Running...</source>
        <translation>Ping 실행 중...</translation>
    </message>
    <message id="zpk-21009">
        <source>Advanced</source>
        <translation>고급</translation>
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
        <translation>신호 강도 아이콘</translation>
    </message>
    <message id="zpk-788">
        <source>Active Profile:</source>
        <translation>활성 프로필:</translation>
    </message>
    <message id="zpk-1030">
        <source>Scan</source>
        <translation>검색</translation>
    </message>
    <message id="zpk-21013">
        <source>Auto Profile</source>
        <translation>자동 프로필</translation>
    </message>
    <message id="zpk-21014">
        <source>ThirdPartyConfig</source>
        <translation>ThirdPartyConfig</translation>
    </message>
    <message id="zpk-21015">
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message id="zpk-21016">
        <source>Warning: Reboot Required to change profile.</source>
        <translation>경고: 프로필을 변경하려면 다시 부팅해야 합니다.</translation>
    </message>
    <message id="zpk-21017">
        <source>CCKM is disabled when CCX is Off. This will cause this profile to not work properly</source>
        <translation>CCX가 꺼져 있으면 CCKM이 비활성화됩니다. 이 프로필이 제대로 작동하지 않습니다.</translation>
    </message>
    <message id="zpk-21018">
        <source>Manage Devices</source>
        <translation>장치 관리</translation>
    </message>
    <message id="zpk-21019">
        <source>Discoverable</source>
        <translation>검색 가능</translation>
    </message>
    <message id="zpk-21020">
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message id="zpk-21021">
        <source>Configure</source>
        <translation>구성</translation>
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
        <translation>보안</translation>
    </message>
    <message id="zpk-21025">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="zpk-21026">
        <source>Error: Maximum amount of profiles reached.</source>
        <translation>오류: 최대 프로필 수에 도달했습니다.</translation>
    </message>
    <message id="zpk-21027">
        <source>Unable to Configure an SSID with both WPA2 and TKIP</source>
        <translation>WPA2와 TKIP를 함께 사용하는 SSID는 구성할 수 없습니다.</translation>
    </message>
    <message id="zpk-21028">
        <source>Create a new profile?
  SSID: </source>
        <translation>새 프로필을 만드시겠습니까?
  SSID: </translation>
    </message>
    <message id="zpk-21029">
        <source>
  Encryption: </source>
        <translation>
  암호화: </translation>
    </message>
    <message id="zpk-21030">
        <source>
  EAP Type: </source>
        <translation>
  EAP 유형: </translation>
    </message>
    <message id="zpk-21031">
        <source>

You may be prompted to enter
credentials or keys.</source>
        <translation>

자격 증명이나 키를 입력하라는
메시지가 나타날 수 있습니다.</translation>
    </message>
    <message id="zpk-21032">
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message id="zpk-21033">
        <source>Enter a unique name for this profile:</source>
        <translation>이 프로필의 고유한 이름을 입력하십시오:</translation>
    </message>
    <message id="zpk-21034">
        <source>Create a unique name for the profile.</source>
        <translation>프로필의 고유한 이름을 만드십시오.</translation>
    </message>
    <message id="zpk-21035">
        <source>ERROR: Max amount of profiles reached.</source>
        <translation>오류: 최대 프로필 수에 도달했습니다.</translation>
    </message>
    <message id="zpk-21036">
        <source>ERROR: adding new profile.</source>
        <translation>오류: 새 프로필을 추가하지 못했습니다.</translation>
    </message>
    <message id="zpk-21037">
        <source>Profile Name</source>
        <translation>프로필 이름</translation>
    </message>
    <message id="zpk-21038">
        <source>Networks</source>
        <translation>네트워크</translation>
    </message>
    <message id="zpk-21039">
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message id="zpk-21040">
        <source>Active profile</source>
        <translation>활성 프로필</translation>
    </message>
</context>
</TS>
