<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name></name>
    <message id="zpk-1798">
        <source>Roam Trigger</source>
        <translation>로밍 트리거</translation>
    </message>
    <message id="zpk-1799">
        <source>Roam Delta</source>
        <translation>로밍 델타</translation>
    </message>
    <message id="zpk-1800">
        <source>Roam Period</source>
        <translation>로밍 주기</translation>
    </message>
    <message id="zpk-1801">
        <source>BG Channel Set</source>
        <translation>BG 채널 집합</translation>
    </message>
    <message id="zpk-1802">
        <source>DFS Channels</source>
        <translation>DFS 채널</translation>
    </message>
    <message id="zpk-1892">
        <source>DFS Scan Time</source>
        <translation>DFS 검색 시간</translation>
    </message>
    <message id="zpk-1880">
        <source>Ad Hoc Channel</source>
        <translation>애드혹 채널</translation>
    </message>
    <message id="zpk-1803">
        <source>Aggressive Scan</source>
        <translation>적극적 검색</translation>
    </message>
    <message id="zpk-1804">
        <source>CCX features</source>
        <translation>CCX 기능</translation>
    </message>
    <message id="zpk-1805">
        <source>WMM</source>
        <translation>WMM</translation>
    </message>
    <message id="zpk-1806">
        <source>Auth Server</source>
        <translation>인증 서버</translation>
    </message>
    <message id="zpk-1881">
        <source>TTLS Inner Method</source>
        <translation>TTLS 내부 방식</translation>
    </message>
    <message id="zpk-1877">
        <source>PMK Caching</source>
        <translation>PMK 캐싱</translation>
    </message>
    <message id="zpk-1807">
        <source>TX Diversity</source>
        <translation>TX 다이버시티</translation>
    </message>
    <message id="zpk-1808">
        <source>RX Diversity</source>
        <translation>RX 다이버시티</translation>
    </message>
    <message id="zpk-1809">
        <source>Frag Thresh</source>
        <translation>조각화 임계값</translation>
    </message>
    <message id="zpk-1810">
        <source>RTS Thresh</source>
        <translation>RTS 임계값</translation>
    </message>
    <message id="zpk-1811">
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message id="zpk-1812">
        <source>Tray Icon</source>
        <translation>트레이 아이콘</translation>
    </message>
    <message id="zpk-1814">
        <source>Admin Password</source>
        <translation>관리자 암호</translation>
    </message>
    <message id="zpk-1815">
        <source>Auth Timeout</source>
        <translation>인증 시간 제한</translation>
    </message>
    <message id="zpk-1816">
        <source>Certs Path</source>
        <translation>인증서 경로</translation>
    </message>
    <message id="zpk-798">
        <source>Auto Profile</source>
        <translation>자동 프로필</translation>
    </message>
    <message id="zpk-22001">
        <source>Globals</source>
        <translation>전역</translation>
    </message>
    <message id="zpk-22002">
        <source>Supplicant</source>
        <translation>서플리컨트</translation>
    </message>
    <message id="zpk-22003">
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message id="zpk-22004">
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message id="zpk-22005">
        <source>Commit</source>
        <translation>적용</translation>
    </message>
    <message id="zpk-22006">
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message id="zpk-22007">
        <source>-%1 dBm</source>
        <translation>-%1 dBm</translation>
    </message>
    <message id="zpk-22008">
        <source>%1 dBm</source>
        <translation>%1 dBm</translation>
    </message>
    <message id="zpk-22009">
        <source>%1 sec</source>
        <translation>%1초</translation>
    </message>
    <message id="zpk-22010">
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message id="zpk-22011">
        <source>Full</source>
        <translation>전체</translation>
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
        <translation>끄기</translation>
    </message>
    <message id="zpk-22015">
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message id="zpk-22016">
        <source>Optimized</source>
        <translation>최적화</translation>
    </message>
    <message id="zpk-22017">
        <source>Type 1</source>
        <translation>유형 1</translation>
    </message>
    <message id="zpk-22018">
        <source>Type 2</source>
        <translation>유형 2</translation>
    </message>
    <message id="zpk-22019">
        <source>Auto-EAP</source>
        <translation>자동 EAP</translation>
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
        <translation>표준</translation>
    </message>
    <message id="zpk-22026">
        <source>OPMK</source>
        <translation>OPMK</translation>
    </message>
    <message id="zpk-22027">
        <source>Main Only</source>
        <translation>주 안테나만</translation>
    </message>
    <message id="zpk-22028">
        <source>Aux Only</source>
        <translation>보조 안테나만</translation>
    </message>
    <message id="zpk-22029">
        <source>Main only</source>
        <translation>주 안테나만</translation>
    </message>
    <message id="zpk-22030">
        <source>Aux only</source>
        <translation>보조 안테나만</translation>
    </message>
    <message id="zpk-22031">
        <source>On-start on Main</source>
        <translation>켜기, 주 안테나에서 시작</translation>
    </message>
    <message id="zpk-22032">
        <source>On-start on Aux</source>
        <translation>켜기, 보조 안테나에서 시작</translation>
    </message>
    <message id="zpk-22033">
        <source>Not Available</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message id="zpk-22034">
        <source>Kestu</source>
        <translation>Kestu</translation>
    </message>
    <message id="zpk-22035">
        <source>Third Party</source>
        <translation>타사</translation>
    </message>
    <message id="zpk-22036">
        <source>CCKM will be disabled when CCX is Off.</source>
        <translation>CCX가 꺼져 있으면 CCKM이 비활성화됩니다.</translation>
    </message>
    <message id="zpk-22037">
        <source>The radio must be re-enabled for the changes to take effect.</source>
        <translation>변경 내용을 적용하려면 무선을 다시 켜야 합니다.</translation>
    </message>
    <message id="zpk-22038">
        <source>Driver reload or reboot required</source>
        <translation>드라이버를 다시 로드하거나 다시 부팅해야 합니다.</translation>
    </message>
    <message id="zpk-22039">
        <source>The administrator password must not be empty.</source>
        <translation>관리자 암호는 비워 둘 수 없습니다.</translation>
    </message>
    <message id="zpk-22040">
        <source>Changes NOT saved. Commit Changes?</source>
        <translation>변경 내용이 저장되지 않았습니다. 변경 내용을 적용하시겠습니까?</translation>
    </message>
    <message id="zpk-22041">
        <source>Error saving global settings.</source>
        <translation>전역 설정을 저장하는 중 오류가 발생했습니다.</translation>
    </message>
    <message id="zpk-22042">
        <source>DFS Scan Time must be between 20 and 500.</source>
        <translation>DFS 검색 시간은 20에서 500 사이여야 합니다.</translation>
    </message>
    <message id="zpk-22043">
        <source>Fragmentation Threshold must be between 256 and 2346.</source>
        <translation>조각화 임계값은 256에서 2346 사이여야 합니다.</translation>
    </message>
    <message id="zpk-22044">
        <source>RTS Threshold must be between 0 and 2347.</source>
        <translation>RTS 임계값은 0에서 2347 사이여야 합니다.</translation>
    </message>
    <message id="zpk-22045">
        <source>Channel Select</source>
        <translation>채널 선택</translation>
    </message>
    <message id="zpk-22046">
        <source>Channel %1</source>
        <translation>채널 %1</translation>
    </message>
    <message id="zpk-22047">
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message id="zpk-22048">
        <source>Profile Name</source>
        <translation>프로필 이름</translation>
    </message>
    <message id="zpk-22049">
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message id="zpk-22050">
        <source>Client Name</source>
        <translation>클라이언트 이름</translation>
    </message>
    <message id="zpk-22051">
        <source>Tx Power</source>
        <translation>전송 출력</translation>
    </message>
    <message id="zpk-22052">
        <source>Power Save</source>
        <translation>절전</translation>
    </message>
    <message id="zpk-22053">
        <source>Radio Mode</source>
        <translation>무선 모드</translation>
    </message>
    <message id="zpk-22054">
        <source>Auth Type</source>
        <translation>인증 유형</translation>
    </message>
    <message id="zpk-22055">
        <source>Maximum</source>
        <translation>최대</translation>
    </message>
    <message id="zpk-22056">
        <source>%1mW</source>
        <translation>%1mW</translation>
    </message>
    <message id="zpk-22057">
        <source>CAM</source>
        <translation>CAM</translation>
    </message>
    <message id="zpk-22058">
        <source>Maximum</source>
        <translation>최대</translation>
    </message>
    <message id="zpk-22059">
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message id="zpk-22060">
        <source>B Rates Only</source>
        <translation>B 속도만</translation>
    </message>
    <message id="zpk-22061">
        <source>BG Rates Full</source>
        <translation>BG 속도 전체</translation>
    </message>
    <message id="zpk-22062">
        <source>G Rates Only</source>
        <translation>G 속도만</translation>
    </message>
    <message id="zpk-22063">
        <source>BG subset</source>
        <translation>BG 일부</translation>
    </message>
    <message id="zpk-22064">
        <source>A Rates Only</source>
        <translation>A 속도만</translation>
    </message>
    <message id="zpk-22065">
        <source>ABG Rates Full</source>
        <translation>ABG 속도 전체</translation>
    </message>
    <message id="zpk-22066">
        <source>BGA Rates Full</source>
        <translation>BGA 속도 전체</translation>
    </message>
    <message id="zpk-22067">
        <source>Ad Hoc</source>
        <translation>애드혹</translation>
    </message>
    <message id="zpk-22068">
        <source>GN Rates Only</source>
        <translation>GN 속도만</translation>
    </message>
    <message id="zpk-22069">
        <source>AN Rates Only</source>
        <translation>AN 속도만</translation>
    </message>
    <message id="zpk-22070">
        <source>ABGN Rates Full</source>
        <translation>ABGN 속도 전체</translation>
    </message>
    <message id="zpk-22071">
        <source>BGAN Rates Full</source>
        <translation>BGAN 속도 전체</translation>
    </message>
    <message id="zpk-22072">
        <source>BGN Rates Full</source>
        <translation>BGN 속도 전체</translation>
    </message>
    <message id="zpk-22073">
        <source>Open</source>
        <translation>개방</translation>
    </message>
    <message id="zpk-22074">
        <source>Shared</source>
        <translation>공유</translation>
    </message>
    <message id="zpk-22075">
        <source>LEAP</source>
        <translation>LEAP</translation>
    </message>
    <message id="zpk-22076">
        <source>Use Full MS Store</source>
        <translation>전체 MS 저장소 사용</translation>
    </message>
    <message id="zpk-22077">
        <source>[Installed cert.]</source>
        <translation>[설치된 인증서]</translation>
    </message>
    <message id="zpk-22078">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="zpk-22079">
        <source>Warning: Reboot Required after radio mode change.</source>
        <translation>경고: 무선 모드를 변경한 후 다시 부팅해야 합니다.</translation>
    </message>
    <message id="zpk-22080">
        <source>Error: You must select at least one profile for auto profile!</source>
        <translation>오류: 자동 프로필에 사용할 프로필을 하나 이상 선택해야 합니다!</translation>
    </message>
    <message id="zpk-22081">
        <source>Can't delete, active profile</source>
        <translation>활성 프로필은 삭제할 수 없습니다.</translation>
    </message>
    <message id="zpk-22082">
        <source>Delete Profile?</source>
        <translation>프로필을 삭제하시겠습니까?</translation>
    </message>
    <message id="zpk-22083">
        <source>Confirm Profile Delete</source>
        <translation>프로필 삭제 확인</translation>
    </message>
    <message id="zpk-22084">
        <source>WPA</source>
        <translation>WPA</translation>
    </message>
    <message id="zpk-22085">
        <source>Encryption</source>
        <translation>암호화</translation>
    </message>
    <message id="zpk-22086">
        <source>WAPI</source>
        <translation>WAPI</translation>
    </message>
    <message id="zpk-22087">
        <source>Authentication</source>
        <translation>인증</translation>
    </message>
    <message id="zpk-22088">
        <source>Fast Reauth</source>
        <translation>빠른 재인증</translation>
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
        <translation>없음</translation>
    </message>
    <message id="zpk-22107">
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message id="zpk-22108">
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message id="zpk-22109">
        <source>PAC Filename</source>
        <translation>PAC 파일 이름</translation>
    </message>
    <message id="zpk-22110">
        <source>PAC Password</source>
        <translation>PAC 암호</translation>
    </message>
    <message id="zpk-22111">
        <source>CA Cert</source>
        <translation>CA 인증서</translation>
    </message>
    <message id="zpk-22112">
        <source>User Cert</source>
        <translation>사용자 인증서</translation>
    </message>
    <message id="zpk-22113">
        <source>Passphrase</source>
        <translation>암호 구문</translation>
    </message>
    <message id="zpk-22114">
        <source>WEP Key1:</source>
        <translation>WEP 키 1:</translation>
    </message>
    <message id="zpk-22115">
        <source>WEP Key2:</source>
        <translation>WEP 키 2:</translation>
    </message>
    <message id="zpk-22116">
        <source>WEP Key3:</source>
        <translation>WEP 키 3:</translation>
    </message>
    <message id="zpk-22117">
        <source>WEP Key4:</source>
        <translation>WEP 키 4:</translation>
    </message>
    <message id="zpk-22118">
        <source>TX Key</source>
        <translation>TX 키</translation>
    </message>
    <message id="zpk-22119">
        <source>Error: Must select WPA type.</source>
        <translation>오류: WPA 유형을 선택해야 합니다.</translation>
    </message>
    <message id="zpk-22120">
        <source>Error: Must select WPA type or WEP.</source>
        <translation>오류: WPA 유형이나 WEP를 선택해야 합니다.</translation>
    </message>
    <message id="zpk-22121">
        <source>Error: Must select WPA type and Authentication type.</source>
        <translation>오류: WPA 유형과 인증 유형을 선택해야 합니다.</translation>
    </message>
    <message id="zpk-22122">
        <source>Error: Must select Authenticaion type and Encryption.</source>
        <translation>오류: 인증 유형과 암호화를 선택해야 합니다.</translation>
    </message>
    <message id="zpk-22123">
        <source>Error: Must select Encryption.</source>
        <translation>오류: 암호화를 선택해야 합니다.</translation>
    </message>
    <message id="zpk-22124">
        <source>Error: Must select Authentication type.</source>
        <translation>오류: 인증 유형을 선택해야 합니다.</translation>
    </message>
    <message id="zpk-22125">
        <source>Error: Passphrase must be between 8 and 64 characters long.</source>
        <translation>오류: 암호 구문은 8자에서 64자 사이여야 합니다.</translation>
    </message>
    <message id="zpk-22126">
        <source>Error: Can either select None or WEP for AD HOC mode.</source>
        <translation>오류: 애드혹 모드에서는 없음 또는 WEP만 선택할 수 있습니다.</translation>
    </message>
    <message id="zpk-22127">
        <source>Error: Cannot select "Shared" without using "WEP".</source>
        <translation>오류: "WEP"를 사용하지 않고 "공유"를 선택할 수 없습니다.</translation>
    </message>
    <message id="zpk-22128">
        <source>PSK must be hexadecimal chars only (0-9,a-f)</source>
        <translation>PSK에는 16진수 문자(0-9, a-f)만 사용할 수 있습니다.</translation>
    </message>
    <message id="zpk-22129">
        <source>Error: Invalid Tx KEY .</source>
        <translation>오류: TX 키가 잘못되었습니다.</translation>
    </message>
    <message id="zpk-22130">
        <source>Error: CCKM needs TKIP/AES with WPA/WPA2, or AES-CCMP with WPA2.</source>
        <translation>오류: CCKM에는 WPA/WPA2의 TKIP/AES 또는 WPA2의 AES-CCMP가 필요합니다.</translation>
    </message>
    <message id="zpk-22131">
        <source>Hex keys are 10 or 26 digits.
ASCII keys are 5 or 13 characters.</source>
        <translation>16진수 키는 10자리 또는 26자리입니다.
ASCII 키는 5자 또는 13자입니다.</translation>
    </message>
    <message id="zpk-22132">
        <source>Error: The EAP-FAST password takes at most 33 characters.</source>
        <translation>오류: EAP-FAST 암호는 최대 33자까지 사용할 수 있습니다.</translation>
    </message>
    <message id="zpk-22133">
        <source>Error: Profile name invalid.</source>
        <translation>오류: 프로필 이름이 잘못되었습니다.</translation>
    </message>
    <message id="zpk-22134">
        <source>Error: Profile configuration invalid.</source>
        <translation>오류: 프로필 구성이 잘못되었습니다.</translation>
    </message>
    <message id="zpk-22135">
        <source>Error: Unable to delete profile.</source>
        <translation>오류: 프로필을 삭제할 수 없습니다.</translation>
    </message>
    <message id="zpk-22136">
        <source>Error: Invalid EAP type.</source>
        <translation>오류: EAP 유형이 잘못되었습니다.</translation>
    </message>
    <message id="zpk-22137">
        <source>Error: Invalid WEP type.</source>
        <translation>오류: WEP 유형이 잘못되었습니다.</translation>
    </message>
    <message id="zpk-22138">
        <source>Error: Unable to modify profile.</source>
        <translation>오류: 프로필을 수정할 수 없습니다.</translation>
    </message>
    <message id="zpk-22139">
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message id="zpk-22140">
        <source>Profile:</source>
        <translation>프로필:</translation>
    </message>
    <message id="zpk-22141">
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message id="zpk-22142">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="zpk-22143">
        <source>Value:</source>
        <translation>값:</translation>
    </message>
    <message id="zpk-22144">
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message id="zpk-22145">
        <source>Select Cert</source>
        <translation>인증서 선택</translation>
    </message>
    <message id="zpk-22146">
        <source>Error: Invalid certificate file name.</source>
        <translation>오류: 인증서 파일 이름이 잘못되었습니다.</translation>
    </message>
    <message id="zpk-22147">
        <source>Error: The profile was renamed or deleted since it was loaded. The stored profiles are shown again.</source>
        <translation>오류: 프로필을 불러온 후 이름이 바뀌었거나 삭제되었습니다. 저장된 프로필을 다시 표시합니다.</translation>
    </message>
    <message id="zpk-22148">
        <source>Changed, not committed yet</source>
        <translation>변경됨, 아직 적용되지 않음</translation>
    </message>
    <message id="zpk-22149">
        <source>Too long for this field: not taken</source>
        <translation>이 필드에 비해 너무 깁니다: 받아들이지 않음</translation>
    </message>
</context>
</TS>
