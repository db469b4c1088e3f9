<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name></name>
    <message id="zpk-23001">
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message id="zpk-23002">
        <source>Ping Tools</source>
        <translation>Ping 도구</translation>
    </message>
    <message id="zpk-23003">
        <source>Utilities</source>
        <translation>유틸리티</translation>
    </message>
    <message id="zpk-23004">
        <source>Profile: </source>
        <translation>프로필: </translation>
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
        <translation>비컨 간격:</translation>
    </message>
    <message id="zpk-23008">
        <source>Bit Rate: </source>
        <translation>비트 전송률: </translation>
    </message>
    <message id="zpk-23009">
        <source>IBSS Name: </source>
        <translation>IBSS 이름: </translation>
    </message>
    <message id="zpk-23010">
        <source>[Unknown]</source>
        <translation>[알 수 없음]</translation>
    </message>
    <message id="zpk-23011">
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message id="zpk-23012">
        <source>AP Name: </source>
        <translation>AP 이름: </translation>
    </message>
    <message id="zpk-23013">
        <source>Channel:</source>
        <translation>채널:</translation>
    </message>
    <message id="zpk-23014">
        <source>Tx Power:  </source>
        <translation>전송 출력:  </translation>
    </message>
    <message id="zpk-23015">
        <source>DTIM: </source>
        <translation>DTIM: </translation>
    </message>
    <message id="zpk-23017">
        <source>Signal Quality: </source>
        <translation>신호 품질: </translation>
    </message>
    <message id="zpk-23018">
        <source>Reg. Domain: </source>
        <translation>규제 도메인: </translation>
    </message>
    <message id="zpk-23019">
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message id="zpk-23020">
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message id="zpk-23021">
        <source>Renew IP</source>
        <translation>IP 갱신</translation>
    </message>
    <message id="zpk-23022">
        <source>Reconnect</source>
        <translation>다시 연결</translation>
    </message>
    <message id="zpk-23023">
        <source>Payload</source>
        <translation>페이로드</translation>
    </message>
    <message id="zpk-23024">
        <source>Delay (ms)</source>
        <translation>지연(ms)</translation>
    </message>
    <message id="zpk-23025">
        <source>Timeout (ms)</source>
        <translation>시간 제한(ms)</translation>
    </message>
    <message id="zpk-23026">
        <source> bytes</source>
        <translation> 바이트</translation>
    </message>
    <message id="zpk-23027">
        <source>Dump Location...</source>
        <translation>덤프 위치...</translation>
    </message>
    <message id="zpk-23028">
        <source>Import/Export</source>
        <translation>가져오기/내보내기</translation>
    </message>
    <message id="zpk-23029">
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message id="zpk-23030">
        <source>Text(Low)</source>
        <translation>텍스트(낮음)</translation>
    </message>
    <message id="zpk-23031">
        <source>Text(Medium)</source>
        <translation>텍스트(보통)</translation>
    </message>
    <message id="zpk-23032">
        <source>Text(High)</source>
        <translation>텍스트(높음)</translation>
    </message>
    <message id="zpk-23033">
        <source>Serial(Low)</source>
        <translation>직렬(낮음)</translation>
    </message>
    <message id="zpk-23034">
        <source>Serial(Medium)</source>
        <translation>직렬(보통)</translation>
    </message>
    <message id="zpk-23035">
        <source>Serial(High)</source>
        <translation>직렬(높음)</translation>
    </message>
    <message id="zpk-23037">
        <source>Invalid Device IP Address.</source>
        <translation>장치 IP 주소가 잘못되었습니다.</translation>
    </message>
    <message id="zpk-23038">
        <source>Invalid Destination IP Address.</source>
        <translation>대상 IP 주소가 잘못되었습니다.</translation>
    </message>
    <message id="zpk-23039">
        <source>Invalid Ping Delay</source>
        <translation>Ping 지연이 잘못되었습니다.</translation>
    </message>
    <message id="zpk-23040">
        <source>Invalid Ping Timeout</source>
        <translation>Ping 시간 제한이 잘못되었습니다.</translation>
    </message>
    <message id="zpk-23041">
        <source>MODIFICATION ERROR</source>
        <translation>수정 오류</translation>
    </message>
    <message id="zpk-23042">
        <source>Import from:</source>
        <translation>가져올 위치:</translation>
    </message>
    <message id="zpk-23043">
        <source>Export to:</source>
        <translation>내보낼 위치:</translation>
    </message>
    <message id="zpk-23044">
        <source>Global Settings</source>
        <translation>전역 설정</translation>
    </message>
    <message id="zpk-23045">
        <source>Third Party Config</source>
        <translation>타사 구성</translation>
    </message>
    <message id="zpk-23046">
        <source>Profiles</source>
        <translation>프로필</translation>
    </message>
    <message id="zpk-23047">
        <source>Add to existing</source>
        <translation>기존 항목에 추가</translation>
    </message>
    <message id="zpk-23048">
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message id="zpk-23049">
        <source>File Info</source>
        <translation>파일 정보</translation>
    </message>
    <message id="zpk-23050">
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message id="zpk-23051">
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message id="zpk-23052">
        <source>[present]</source>
        <translation>[있음]</translation>
    </message>
    <message id="zpk-23053">
        <source>[absent]</source>
        <translation>[없음]</translation>
    </message>
    <message id="zpk-23054">
        <source> in file</source>
        <translation> (파일)</translation>
    </message>
    <message id="zpk-23055">
        <source> in NQA</source>
        <translation> (NQA)</translation>
    </message>
    <message id="zpk-23056">
        <source>Nothing to export!</source>
        <translation>내보낼 항목이 없습니다!</translation>
    </message>
    <message id="zpk-23057">
        <source>Error in exporting file</source>
        <translation>파일을 내보내는 중 오류가 발생했습니다.</translation>
    </message>
    <message id="zpk-23058">
        <source>Invalid config file</source>
        <translation>구성 파일이 잘못되었습니다.</translation>
    </message>
    <message id="zpk-23059">
        <source>Nothing to import!</source>
        <translation>가져올 항목이 없습니다!</translation>
    </message>
    <message id="zpk-23060">
        <source>Error in importing file</source>
        <translation>파일을 가져오는 중 오류가 발생했습니다.</translation>
    </message>
    <message id="zpk-23061">
        <source>Error in importing profile settings</source>
        <translation>프로필 설정을 가져오는 중 오류가 발생했습니다.</translation>
    </message>
    <message id="zpk-23062">
        <source>Too many profiles.  Delete profiles or use Replace option.</source>
        <translation>프로필이 너무 많습니다.  프로필을 삭제하거나 바꾸기 옵션을 사용하십시오.</translation>
    </message>
    <message id="zpk-23063">
        <source>Error in importing profiles (144)</source>
        <translation>프로필을 가져오는 중 오류가 발생했습니다(144).</translation>
    </message>
    <message id="zpk-23064">
        <source>Error in importing global settings</source>
        <translation>전역 설정을 가져오는 중 오류가 발생했습니다.</translation>
    </message>
    <message id="zpk-23065">
        <source>Error in importing third party settings</source>
        <translation>타사 설정을 가져오는 중 오류가 발생했습니다.</translation>
    </message>
    <message id="zpk-23066">
        <source>Error in importing global config settings</source>
        <translation>전역 구성 설정을 가져오는 중 오류가 발생했습니다.</translation>
    </message>
    <message id="zpk-23067">
        <source>Error in importing third party config settings</source>
        <translation>타사 구성 설정을 가져오는 중 오류가 발생했습니다.</translation>
    </message>
    <message id="zpk-23068">
        <source>MRW files</source>
        <translation>MRW 파일</translation>
    </message>
    <message id="zpk-23069">
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
    <message id="zpk-23070">
        <source>Text Files</source>
        <translation>텍스트 파일</translation>
    </message>
    <message id="zpk-23072">
        <source>Signal history</source>
        <translation>신호 기록</translation>
    </message>
    <message id="zpk-23073">
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message id="zpk-23074">
        <source>Destination</source>
        <translation>대상</translation>
    </message>
    <message id="zpk-23075">
        <source>Settings file</source>
        <translation>설정 파일</translation>
    </message>
    <message id="zpk-23076">
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message id="zpk-23077">
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message id="zpk-23078">
        <source>Driver debug level</source>
        <translation>드라이버 디버그 수준</translation>
    </message>
    <message id="zpk-23079">
        <source>Strength (dBm)</source>
        <translation>강도(dBm)</translation>
    </message>
    <message id="zpk-23080">
        <source>Quality (%)</source>
        <translation>품질(%)</translation>
    </message>
    <message id="zpk-23081">
        <source>Last 10 minutes</source>
        <translation>최근 10분</translation>
    </message>
    <message id="zpk-23082">
        <source>Result indicator</source>
        <translation>결과 표시기</translation>
    </message>
    <message id="zpk-23083">
        <source>Client address</source>
        <translation>클라이언트 주소</translation>
    </message>
</context>
</TS>
