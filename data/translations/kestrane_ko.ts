<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<!-- Prompt: the lines that the host's command line shows, without their ">> " and " : ". -->
<context>
    <name>Prompt</name>
    <message>
        <source>Input base point.</source>
        <translation>기준점을 입력하십시오.</translation>
    </message>
    <message>
        <source>Input base point for new tag</source>
        <translation>새 태그의 기준점을 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter to continue.</source>
        <translation>계속하려면 Enter를 누르십시오.</translation>
    </message>
    <message>
        <source>Enter to continue. &lt;Esc : Cancel&gt;</source>
        <translation>계속하려면 Enter를 누르십시오. &lt;Esc : 취소&gt;</translation>
    </message>
    <message>
        <source>기준점을 변경합니다. Enter to continue. &lt;Esc : Cancel&gt;</source>
        <translation>기준점을 변경합니다. 계속하려면 Enter를 누르십시오. &lt;Esc : 취소&gt;</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Change completed!</source>
        <translation>변경을 마쳤습니다.</translation>
    </message>
    <message>
        <source>Select Entity</source>
        <translation>객체를 선택하십시오.</translation>
    </message>
    <message>
        <source>Input Start point.</source>
        <translation>시작점을 입력하십시오.</translation>
    </message>
    <message>
        <source>Input Start point. &lt;S=Select mode&gt;</source>
        <translation>시작점을 입력하십시오. &lt;S=선택 모드&gt;</translation>
    </message>
    <message>
        <source>Input arc end point</source>
        <translation>호의 끝점을 입력하십시오</translation>
    </message>
    <message>
        <source>Input next datum point &lt;Enter:Default&gt;</source>
        <translation>다음 기준점을 입력하십시오 &lt;Enter:기본값&gt;</translation>
    </message>
    <message>
        <source>Select Arrow polyline</source>
        <translation>화살표 폴리라인을 선택하십시오</translation>
    </message>
    <message>
        <source>Select Line or Pline</source>
        <translation>선 또는 폴리라인을 선택하십시오</translation>
    </message>
    <message>
        <source>Select Polyline/Line/Arc ...</source>
        <translation>폴리라인/선/호를 선택하십시오 ...</translation>
    </message>
    <message>
        <source>Select boundary polyline</source>
        <translation>경계 폴리라인을 선택하십시오</translation>
    </message>
    <message>
        <source>Select face</source>
        <translation>면을 선택하십시오</translation>
    </message>
    <message>
        <source>Select fcae</source>
        <translation>면을 선택하십시오</translation>
    </message>
    <message>
        <source>Select face &lt;Ctrl Key:4P input&gt;</source>
        <translation>면을 선택하십시오 &lt;Ctrl 키:4점 입력&gt;</translation>
    </message>
    <message>
        <source>Select hatch</source>
        <translation>해치를 선택하십시오</translation>
    </message>
    <message>
        <source>Select polyline</source>
        <translation>폴리라인을 선택하십시오</translation>
    </message>
    <message>
        <source>Select polyline [H:select hatch/P:input points]</source>
        <translation>폴리라인을 선택하십시오 [H:해치 선택/P:점 입력]</translation>
    </message>
    <message>
        <source>Select next polyline [U:undo/D:draw polyline/P:input points/C:close/X:cross]</source>
        <translation>다음 폴리라인을 선택하십시오 [U:취소/D:폴리라인 그리기/P:점 입력/C:닫기/X:교차]</translation>
    </message>
    <message>
        <source>Select rebar tag</source>
        <translation>철근 태그를 선택하십시오</translation>
    </message>
    <message>
        <source>Select text</source>
        <translation>문자를 선택하십시오</translation>
    </message>
    <message>
        <source>Select Line or Pline : [d=drag point]</source>
        <translation>선 또는 폴리라인을 선택하십시오 : [d=점 끌기]</translation>
    </message>
    <message>
        <source>Make poly area. continue [Y=yes or cancel] &lt;yes&gt;</source>
        <translation>폴리 영역을 만듭니다. 계속하시겠습니까 [Y=예 또는 취소] &lt;예&gt;</translation>
    </message>
    <message>
        <source>Make poly area. continue [Y=yes/D=draw or cancel] &lt;yes&gt;</source>
        <translation>폴리 영역을 만듭니다. 계속하시겠습니까 [Y=예/D=그리기 또는 취소] &lt;예&gt;</translation>
    </message>
    <message>
        <source>Filter &gt;&gt;&gt;</source>
        <translation>필터 &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>시작점을 입력하십시오</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>끝점을 입력하십시오</translation>
    </message>
    <message>
        <source>point</source>
        <translation>점</translation>
    </message>
    <message>
        <source>Opened a new document synchronously.</source>
        <translation>새 도면을 열었습니다.</translation>
    </message>
    <message>
        <source>Select an entity</source>
        <translation>객체를 선택하십시오</translation>
    </message>
    <message>
        <source>Input arc middle point [L=Line/U=Undo/D=Draw Polyline/C=Close/Enter=End]</source>
        <translation>호의 중간점을 입력하십시오 [L=선/U=명령 취소/D=폴리라인 그리기/C=닫기/Enter=끝]</translation>
    </message>
    <message>
        <source>Input arc middle point [L=Line/U=Undo/D=Draw Polyline/S=Select/C=Close/Enter=End]</source>
        <translation>호의 중간점을 입력하십시오 [L=선/U=명령 취소/D=폴리라인 그리기/S=선택/C=닫기/Enter=끝]</translation>
    </message>
    <message>
        <source>Next point [A=Arc/U=Undo/D=Draw Polyline/C=Close/Enter=End]</source>
        <translation>다음 점을 입력하십시오 [A=호/U=명령 취소/D=폴리라인 그리기/C=닫기/Enter=끝]</translation>
    </message>
    <message>
        <source>Next point [A=Arc/U=Undo/D=Draw Polyline/S=Select/C=Close/Enter=End]</source>
        <translation>다음 점을 입력하십시오 [A=호/U=명령 취소/D=폴리라인 그리기/S=선택/C=닫기/Enter=끝]</translation>
    </message>
    <message>
        <source>Select polyline [H:select hatch/P:input points/%1]</source>
        <translation>폴리라인을 선택하십시오 [H:해치 선택/P:점 입력/%1]</translation>
    </message>
    <message>
        <source>Saved rbf(%1) File.</source>
        <translation>rbf(%1) 파일을 저장했습니다.</translation>
    </message>
    <message>
        <source>%1 &lt;m=multi, p=poly&gt;</source>
        <translation>%1 &lt;m=여러 개, p=폴리라인&gt;</translation>
    </message>
    <message>
        <source>%1 &lt;m=multi&gt;</source>
        <translation>%1 &lt;m=여러 개&gt;</translation>
    </message>
    <message>
        <source>%1 &lt;multi&gt;</source>
        <translation>%1 &lt;여러 개&gt;</translation>
    </message>
    <message>
        <source>%1 &lt;multi mode&gt;</source>
        <translation>%1 &lt;여러 개 모드&gt;</translation>
    </message>
    <message>
        <source>%1 [f=fence, s=select dia]</source>
        <translation>%1 [f=울타리, s=철근 직경 선택]</translation>
    </message>
    <message>
        <source>Specify move factor &lt;%1&gt;</source>
        <translation>이동 계수를 지정하십시오 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Specify Add number &lt;Enter: +1&gt;</source>
        <translation>더할 번호를 지정하십시오 &lt;Enter: +1&gt;</translation>
    </message>
    <message>
        <source>Specify justify (1~9) &lt;5&gt;</source>
        <translation>정렬 위치를 지정하십시오 (1~9) &lt;5&gt;</translation>
    </message>
    <message>
        <source>Specify scale factor &lt;2.0&gt;</source>
        <translation>축척 비율을 지정하십시오 &lt;2.0&gt;</translation>
    </message>
    <message>
        <source>QoEdit CAD Plugin Loaded !.</source>
        <translation>QoEdit CAD 플러그인을 불러왔습니다.</translation>
    </message>
    <message>
        <source>QoEdit CAD Plugin unloaded.</source>
        <translation>QoEdit CAD 플러그인을 내렸습니다.</translation>
    </message>
    <message>
        <source>%1 &lt;m:multi&gt;</source>
        <translation>%1 &lt;m:여러 개&gt;</translation>
    </message>
    <message>
        <source>%1 [+Control Key=two point / P=two Point]</source>
        <translation>%1 [+Control 키=두 점 / P=두 점]</translation>
    </message>
    <message>
        <source>%1 [+Control Key=two point]</source>
        <translation>%1 [+Control 키=두 점]</translation>
    </message>
    <message>
        <source>%1 &lt;Esc : Cancel&gt;</source>
        <translation>%1 &lt;Esc : 취소&gt;</translation>
    </message>
    <message>
        <source>%1&gt;&gt; Enter to continue. &lt;Esc : Cancel&gt;</source>
        <translation>%1&gt;&gt; 계속하려면 Enter를 누르십시오. &lt;Esc : 취소&gt;</translation>
    </message>
    <message>
        <source>%1&gt;&gt; Enter to continue.</source>
        <translation>%1&gt;&gt; 계속하려면 Enter를 누르십시오.</translation>
    </message>
    <message>
        <source>; error: bad argument type</source>
        <translation>; 오류: 인수의 형식이 맞지 않습니다</translation>
    </message>
</context>
<!-- Nesting: the texts of the nesting program. -->
<context>
    <name>Nesting</name>
    <message>
        <source>Set Order Length</source>
        <translation>규격별 장대 철근길이</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Rebar Code : %1</source>
        <translation>철근 규격 : %1</translation>
    </message>
    <message>
        <source>Mollivar: the start argument must be @TIME;HOST;Nest</source>
        <translation>Mollivar: 시작 인수는 @TIME;HOST;Nest 꼴이어야 합니다</translation>
    </message>
    <message>
        <source>This program is protected by law against unauthorised copying and distribution.</source>
        <translation>이 프로그램은 무단 복제와 배포로부터 법으로 보호됩니다.</translation>
    </message>
    <message>
        <source>ReadOnly file.</source>
        <translation>읽기 전용 파일입니다.</translation>
    </message>
    <message>
        <source>Import DB</source>
        <translation>DB 가져오기</translation>
    </message>
    <message>
        <source>Add Size</source>
        <translation>규격 추가</translation>
    </message>
    <message>
        <source>Edit Size</source>
        <translation>규격 수정</translation>
    </message>
    <message>
        <source>Rebar Size</source>
        <translation>철근 규격</translation>
    </message>
    <message>
        <source>Do you want delete the selected item ?.</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Excel Export</source>
        <translation>엑셀 내보내기</translation>
    </message>
    <message>
        <source>Draw at CAD</source>
        <translation>CAD에 그리기</translation>
    </message>
    <message>
        <source>Order Length Optimize</source>
        <translation>장대 최적화</translation>
    </message>
    <message>
        <source>File not found. -%1</source>
        <translation>파일을 찾을 수 없습니다. -%1</translation>
    </message>
    <message>
        <source>No data for optimize. (Current data is empty.)</source>
        <translation>최적화할 자료가 없습니다. (현재 자료가 비어 있습니다.)</translation>
    </message>
    <message>
        <source>This Command is only available at CAD. (Qtv)</source>
        <translation>이 명령은 CAD에서만 쓸 수 있습니다. (Qtv)</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>시트 추가</translation>
    </message>
    <message>
        <source>Out of range order Length. Continue?</source>
        <translation>장대 길이를 벗어났습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>소계</translation>
    </message>
    <message>
        <source>Rebar</source>
        <translation>철근</translation>
    </message>
    <message>
        <source>Nesting</source>
        <translation>조합</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>About Mollivar</source>
        <translation>Mollivar 정보</translation>
    </message>
    <message>
        <source>Char :</source>
        <translation>문자 :</translation>
    </message>
    <message>
        <source>ex) 8,10,12</source>
        <translation>예) 8,10,12</translation>
    </message>
</context>
<!-- Message: the texts of the message boxes, line by line, and the captions written in English. -->
<context>
    <name>Message</name>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>There is no selected item.</source>
        <translation>선택된 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Ok!</source>
        <translation>완료했습니다.</translation>
    </message>
    <message>
        <source>Ok.</source>
        <translation>완료했습니다.</translation>
    </message>
    <message>
        <source>Ok Done.</source>
        <translation>완료했습니다.</translation>
    </message>
    <message>
        <source>Ok! Done.</source>
        <translation>완료했습니다.</translation>
    </message>
    <message>
        <source>Fail to delete.</source>
        <translation>삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>실패했습니다.</translation>
    </message>
    <message>
        <source>failed - Arc Info</source>
        <translation>원호 정보를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>오류가 생겼습니다.</translation>
    </message>
    <message>
        <source>Wrong !</source>
        <translation>잘못된 값입니다.</translation>
    </message>
    <message>
        <source>Invalid data!</source>
        <translation>잘못된 데이터입니다.</translation>
    </message>
    <message>
        <source>Invalid point!</source>
        <translation>잘못된 점입니다.</translation>
    </message>
    <message>
        <source>Overflow!</source>
        <translation>범위를 넘는 값이 있습니다.</translation>
    </message>
    <message>
        <source>Can't be change.</source>
        <translation>변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Clear all item ?</source>
        <translation>모든 항목을 지우겠습니까?</translation>
    </message>
    <message>
        <source>Be valid input range!</source>
        <translation>입력 범위 안의 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Be valid input range! (0 ~ 1)</source>
        <translation>입력 범위 안의 값을 입력하십시오. (0 ~ 1)</translation>
    </message>
    <message>
        <source>Given value is out of range.</source>
        <translation>입력한 값이 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>Characters must be a number.</source>
        <translation>숫자를 입력하십시오.</translation>
    </message>
    <message>
        <source>The length of the name must be less than 30.</source>
        <translation>이름은 30자보다 짧아야 합니다.</translation>
    </message>
    <message>
        <source>The drawing was opened Sucessfully.</source>
        <translation>도면을 열었습니다.</translation>
    </message>
    <message>
        <source>fatal error - Access violation on array.</source>
        <translation>심각한 오류 - 배열 밖을 읽었습니다.</translation>
    </message>
    <message>
        <source>File not found - %1</source>
        <translation>파일을 찾을 수 없습니다 - %1</translation>
    </message>
    <message>
        <source>Faile to read file - %1
</source>
        <translation>파일을 읽지 못했습니다 - %1
</translation>
    </message>
    <message>
        <source>Invalid Data!</source>
        <translation>잘못된 데이터입니다.</translation>
    </message>
    <message>
        <source>Be valid input number! (0,2,4,6,8,...)</source>
        <translation>올바른 개수를 입력하십시오. (0,2,4,6,8,...)</translation>
    </message>
    <message>
        <source>Be valid input range! (0~500)</source>
        <translation>입력 범위 안의 값을 입력하십시오. (0~500)</translation>
    </message>
    <message>
        <source>Be valid input range! (3000~1,6000)</source>
        <translation>입력 범위 안의 값을 입력하십시오. (3000~1,6000)</translation>
    </message>
    <message>
        <source>Be valid input range! (0~1.0)</source>
        <translation>입력 범위 안의 값을 입력하십시오. (0~1.0)</translation>
    </message>
    <message>
        <source>Be valid input range! (&gt;0)</source>
        <translation>입력 범위 안의 값을 입력하십시오. (&gt;0)</translation>
    </message>
    <message>
        <source>Be input numeric.</source>
        <translation>숫자를 입력하십시오.</translation>
    </message>
    <message>
        <source>Can not be set this mode at coupler mode !</source>
        <translation>커플러 방식에서는 이 방식을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Fail to create temp file - %1</source>
        <translation>임시 파일을 만들지 못했습니다 - %1</translation>
    </message>
    <message>
        <source>Ok. Finished.</source>
        <translation>완료했습니다.</translation>
    </message>
    <message>
        <source>Wrong data !</source>
        <translation>잘못된 데이터입니다.</translation>
    </message>
    <message>
        <source>wrong data !</source>
        <translation>잘못된 데이터입니다.</translation>
    </message>
    <message>
        <source>Rebuild all data ?</source>
        <translation>모든 데이터를 다시 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Invalid name !</source>
        <translation>잘못된 이름입니다.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Faild !</source>
        <translation>실패했습니다.</translation>
    </message>
    <message>
        <source>Failed to download !</source>
        <translation>내려받지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to detect. (%1)</source>
        <translation>인식하지 못했습니다. (%1)</translation>
    </message>
    <message>
        <source>QoEdit CAD Plugin Loaded !.</source>
        <translation>QoEdit CAD 플러그인을 불러왔습니다.</translation>
    </message>
    <message>
        <source>QoEdit CAD Plugin unloaded.</source>
        <translation>QoEdit CAD 플러그인을 내렸습니다.</translation>
    </message>
    <message>
        <source>String is invalid !

not allowed string =  \ / : * &quot; &lt; &gt;</source>
        <translation>사용할 수 없는 이름입니다 !

사용할 수 없는 문자 =  \ / : * &quot; &lt; &gt;</translation>
    </message>
    <message>
        <source>The length of the [note] must be less than 20.</source>
        <translation>[비고]는 20자보다 짧아야 합니다.</translation>
    </message>
    <message>
        <source>The length of the Text must be less than 30.</source>
        <translation>텍스트는 30자보다 짧아야 합니다.</translation>
    </message>
    <message>
        <source>Input guest id!</source>
        <translation>게스트 ID를 입력하십시오!</translation>
    </message>
    <message>
        <source>Input guest password!</source>
        <translation>게스트 비밀번호를 입력하십시오!</translation>
    </message>
    <message>
        <source>Another worker saved %1 on the server later than this computer's save, so this computer's %1 was not uploaded.
Reading %1 again downloads the server's data and keeps this computer's save beside it.</source>
        <translation>다른 작업자가 %1을(를) 이 컴퓨터의 저장보다 나중에 서버에 저장했으므로, 이 컴퓨터의 %1은(는) 올리지 않았습니다.
%1을(를) 다시 읽으면 서버의 자료를 내려받고, 이 컴퓨터의 저장은 그 옆에 보관합니다.</translation>
    </message>
    <message>
        <source>Floors that guest and subcontractor accounts change are not saved on the server.
%1 was saved on this computer only.</source>
        <translation>게스트와 협력회사 계정이 바꾼 층은 서버에 저장되지 않습니다.
%1은(는) 이 컴퓨터에만 저장했습니다.</translation>
    </message>
    <message>
        <source>The project server refused to save %1: %2
It was saved on this computer and stays in the %3 window.</source>
        <translation>프로젝트 서버가 %1의 저장을 거부했습니다: %2
이 컴퓨터에 저장했으며, %3 창에 남아 있습니다.</translation>
    </message>
    <message>
        <source>The project server could not be reached, so %1 was saved on this computer only.
It stays in the %2 window.</source>
        <translation>프로젝트 서버에 연결할 수 없어 %1을(를) 이 컴퓨터에만 저장했습니다.
%2 창에 남아 있습니다.</translation>
    </message>
    <message>
        <source>The project server could not be reached, so %1 was saved on this computer only.
It goes up when the server answers again.</source>
        <translation>프로젝트 서버에 연결할 수 없어 %1을(를) 이 컴퓨터에만 저장했습니다.
서버가 다시 응답하면 올립니다.</translation>
    </message>
    <message>
        <source>The server had newer data of %1, which was downloaded.
%1 as saved on this computer only was kept as this file:
%2</source>
        <translation>서버에 %1의 더 새로운 자료가 있어 내려받았습니다.
이 컴퓨터에만 저장했던 %1은(는) 다음 파일로 보관했습니다:
%2</translation>
    </message>
    <message>
        <source>%1 as saved on this computer only was kept as this file:
%2</source>
        <translation>이 컴퓨터에만 저장했던 %1은(는) 다음 파일로 보관했습니다:
%2</translation>
    </message>
    <message>
        <source>%1 as the account %3 saved it on this computer was kept as this file:
%2
This login's %1 was downloaded from the server.</source>
        <translation>%3 계정이 이 컴퓨터에 저장한 %1은(는) 다음 파일로 보관했습니다:
%2
이 로그인의 %1은(는) 서버에서 내려받았습니다.</translation>
    </message>
    <message>
        <source>%1 as the account %3 saved it on this computer was kept as this file:
%2</source>
        <translation>%3 계정이 이 컴퓨터에 저장한 %1은(는) 다음 파일로 보관했습니다:
%2</translation>
    </message>
    <message>
        <source>Guest and subcontractor accounts cannot upload to the server.</source>
        <translation>게스트와 협력회사 계정은 서버에 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Only the account that saved a floor on this computer can upload it.</source>
        <translation>이 컴퓨터에 층을 저장한 계정만 그 층을 올릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Floors that another worker saved later were not uploaded. Reading such a floor again downloads the server's data and keeps this computer's save beside it.</source>
        <translation>다른 작업자가 나중에 저장한 층은 올리지 않았습니다. 그 층을 다시 읽으면 서버의 자료를 내려받고, 이 컴퓨터의 저장은 그 옆에 보관합니다.</translation>
    </message>
    <message>
        <source>Duplicate id! - %1</source>
        <translation>중복된 ID입니다! - %1</translation>
    </message>
    <message>
        <source>Be valid input range! (2M~16M)</source>
        <translation>입력 범위 안의 값을 입력하십시오. (2M~16M)</translation>
    </message>
    <message>
        <source>Be valid input range! (100~4000)</source>
        <translation>입력 범위 안의 값을 입력하십시오. (100~4000)</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>엑셀</translation>
    </message>
</context>
<!-- Label: the windows' captions, buttons, boxes, menu entries and column headings, without their leading
     spaces and trailing " :". -->
<context>
    <name>Label</name>
    <message>
        <source>0=HOOP</source>
        <translation>0=후프</translation>
    </message>
    <message>
        <source>2=FULL</source>
        <translation>2=전체</translation>
    </message>
    <message>
        <source>3D Hook</source>
        <translation>3D 후크</translation>
    </message>
    <message>
        <source>Add New..</source>
        <translation>새로 추가..</translation>
    </message>
    <message>
        <source>Auto &amp;Scan ...</source>
        <translation>자동스캔(&amp;S) ...</translation>
    </message>
    <message>
        <source>[ Extend 1 ]</source>
        <translation>[ 연장 1 ]</translation>
    </message>
    <message>
        <source>[ Extend 2 ]</source>
        <translation>[ 연장 2 ]</translation>
    </message>
    <message>
        <source>Extend to Line</source>
        <translation>선까지 연장</translation>
    </message>
    <message>
        <source>[ NONE ]</source>
        <translation>[ 없음 ]</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>&amp;Add Multi</source>
        <translation>다중 추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Add Poly</source>
        <translation>다각형 추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Add Rect</source>
        <translation>사각형 추가(&amp;A)</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>목록에 추가</translation>
    </message>
    <message>
        <source>Add-BAR</source>
        <translation>추가근</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>All Face</source>
        <translation>모든 면</translation>
    </message>
    <message>
        <source>All items</source>
        <translation>모든 항목</translation>
    </message>
    <message>
        <source>All Shape</source>
        <translation>모든 형상</translation>
    </message>
    <message>
        <source>=Ang</source>
        <translation>=각도</translation>
    </message>
    <message>
        <source>Ang=</source>
        <translation>각도=</translation>
    </message>
    <message>
        <source>ARC</source>
        <translation>호형</translation>
    </message>
    <message>
        <source>Arc Info</source>
        <translation>호 정보</translation>
    </message>
    <message>
        <source>Arrow -&gt;</source>
        <translation>화살표 -&gt;</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>시작 화면</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>기준</translation>
    </message>
    <message>
        <source>Base Ht</source>
        <translation>기준 높이</translation>
    </message>
    <message>
        <source>BEAM</source>
        <translation>보</translation>
    </message>
    <message>
        <source>- BottomBar x</source>
        <translation>- 하부근 x</translation>
    </message>
    <message>
        <source>Box draw</source>
        <translation>상자 그리기</translation>
    </message>
    <message>
        <source>BUILDING NAME</source>
        <translation>빌딩명</translation>
    </message>
    <message>
        <source>Button1</source>
        <translation>단추1</translation>
    </message>
    <message>
        <source>Button2</source>
        <translation>단추2</translation>
    </message>
    <message>
        <source>By&amp;Layer</source>
        <translation>도면층별(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;ByBlock</source>
        <translation>블록별(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>전체삭제(&amp;C)</translation>
    </message>
    <message>
        <source>C.J. = All</source>
        <translation>C.J. = 전체</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>전체삭제</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>전체삭제(&amp;C)</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>전체삭제</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>색상(&amp;C)</translation>
    </message>
    <message>
        <source>Color/Layer</source>
        <translation>색상/도면층</translation>
    </message>
    <message>
        <source>COLUMN</source>
        <translation>기둥</translation>
    </message>
    <message>
        <source>COMPANY</source>
        <translation>회사</translation>
    </message>
    <message>
        <source>Copy &amp;From ..</source>
        <translation>복사해오기(&amp;F) ..</translation>
    </message>
    <message>
        <source>Copy From ..</source>
        <translation>복사해오기 ..</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>피복</translation>
    </message>
    <message>
        <source>- Cover Top - Cover Bottom</source>
        <translation>- 상부 피복 - 하부 피복</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>DB Import ..</source>
        <translation>DB 가져오기 ..</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete
 at screen</source>
        <translation>삭제
 (화면에서)</translation>
    </message>
    <message>
        <source>Delete Current Object</source>
        <translation>현재 객체 삭제</translation>
    </message>
    <message>
        <source>Delta =</source>
        <translation>증분 =</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>깊이</translation>
    </message>
    <message>
        <source>dist = @%1</source>
        <translation>간격 = @%1</translation>
    </message>
    <message>
        <source>Dist.</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>&amp;Divide</source>
        <translation>분할(&amp;D)</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>문</translation>
    </message>
    <message>
        <source>Dowel Cover</source>
        <translation>다월 피복</translation>
    </message>
    <message>
        <source>Dowel Hook</source>
        <translation>다월 후크</translation>
    </message>
    <message>
        <source>Dowel ldb1</source>
        <translation>다월 ldb1</translation>
    </message>
    <message>
        <source>Dowel ldb2</source>
        <translation>다월 ldb2</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>E-MAIL</source>
        <translation>전자우편</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Edit ...</source>
        <translation>편집 ...</translation>
    </message>
    <message>
        <source>Edit in CAD</source>
        <translation>CAD에서 편집</translation>
    </message>
    <message>
        <source>Edit on CAD</source>
        <translation>CAD에서 편집</translation>
    </message>
    <message>
        <source>END : %1</source>
        <translation>종료 : %1</translation>
    </message>
    <message>
        <source>End Page</source>
        <translation>끝 페이지</translation>
    </message>
    <message>
        <source>Etc</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Etc files</source>
        <translation>기타 파일</translation>
    </message>
    <message>
        <source>Excel Out</source>
        <translation>엑셀 출력</translation>
    </message>
    <message>
        <source>Excel out</source>
        <translation>엑셀 출력</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>펼치기</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>내보내기(&amp;E)</translation>
    </message>
    <message>
        <source>Export (&amp;E)</source>
        <translation>내보내기(&amp;E)</translation>
    </message>
    <message>
        <source>Export ..</source>
        <translation>내보내기 ..</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>면</translation>
    </message>
    <message>
        <source>File &amp;info</source>
        <translation>파일 정보(&amp;I)</translation>
    </message>
    <message>
        <source>File ...</source>
        <translation>파일 ...</translation>
    </message>
    <message>
        <source>== File ==</source>
        <translation>== 파일 ==</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>필터(&amp;F)</translation>
    </message>
    <message>
        <source>Filter=%1 Ea</source>
        <translation>필터=%1 Ea</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>찾기(&amp;F)</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>첫 페이지</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Fix ▲</source>
        <translation>고정 ▲</translation>
    </message>
    <message>
        <source>Fix ▶</source>
        <translation>고정 ▶</translation>
    </message>
    <message>
        <source>Fix ▼</source>
        <translation>고정 ▼</translation>
    </message>
    <message>
        <source>FLOOR</source>
        <translation>층</translation>
    </message>
    <message>
        <source>Form 1</source>
        <translation>양식 1</translation>
    </message>
    <message>
        <source>Form 2</source>
        <translation>양식 2</translation>
    </message>
    <message>
        <source>From Text ..</source>
        <translation>문자에서 ..</translation>
    </message>
    <message>
        <source>Full Color Palette</source>
        <translation>전체 색상표</translation>
    </message>
    <message>
        <source>GIRDER</source>
        <translation>거더</translation>
    </message>
    <message>
        <source>Gray shades</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>GROUP %1</source>
        <translation>그룹 %1</translation>
    </message>
    <message>
        <source>Guest ID/PW ..</source>
        <translation>게스트 ID/PW ..</translation>
    </message>
    <message>
        <source>Guest%1</source>
        <translation>게스트%1</translation>
    </message>
    <message>
        <source>HEADER</source>
        <translation>머리글</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>후크</translation>
    </message>
    <message>
        <source>Hook =</source>
        <translation>후크 =</translation>
    </message>
    <message>
        <source>hook =</source>
        <translation>후크 =</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>Import (&amp;I)</source>
        <translation>가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>Import ..</source>
        <translation>가져오기 ..</translation>
    </message>
    <message>
        <source>Import from
Excel file</source>
        <translation>엑셀 파일에서
가져오기</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>JOINT</source>
        <translation>이음</translation>
    </message>
    <message>
        <source>L2 = Ht - TopBar x</source>
        <translation>L2 = Ht - 상부근 x</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Log Viewer</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <source>Logical Colors</source>
        <translation>논리 색상</translation>
    </message>
    <message>
        <source>Manual Type</source>
        <translation>수동 타입</translation>
    </message>
    <message>
        <source>MAT</source>
        <translation>매트</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>팀원</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>병합(&amp;M)</translation>
    </message>
    <message>
        <source>min =</source>
        <translation>최소 =</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>대칭</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>&amp;Move to..</source>
        <translation>이동(&amp;M)..</translation>
    </message>
    <message>
        <source>=== Move to ====</source>
        <translation>=== 이동 ====</translation>
    </message>
    <message>
        <source>multi</source>
        <translation>다중</translation>
    </message>
    <message>
        <source>Multi &amp;Drag</source>
        <translation>다중 끌기(&amp;D)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>New ...</source>
        <translation>새로 만들기 ...</translation>
    </message>
    <message>
        <source>New Add</source>
        <translation>새로 추가</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>새 항목</translation>
    </message>
    <message>
        <source>New Object</source>
        <translation>새 객체</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>다음(&amp;N) &gt;&gt;</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니오</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>* Note</source>
        <translation>* 참고</translation>
    </message>
    <message>
        <source>Object %1</source>
        <translation>객체 %1</translation>
    </message>
    <message>
        <source>Object #%1</source>
        <translation>객체 #%1</translation>
    </message>
    <message>
        <source>=== Object ===</source>
        <translation>=== 객체 ===</translation>
    </message>
    <message>
        <source>On</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Only Mbq</source>
        <translation>Mbq만</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>page%1</source>
        <translation>페이지%1</translation>
    </message>
    <message>
        <source>page1</source>
        <translation>페이지1</translation>
    </message>
    <message>
        <source>page2</source>
        <translation>페이지2</translation>
    </message>
    <message>
        <source>passive</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>PL Setting</source>
        <translation>PL 설정</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Polyline Select</source>
        <translation>폴리선 선택</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Prev</source>
        <translation>&lt;&lt; 이전(&amp;P)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>인쇄 미리보기</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Process operation is being performed.
Please wait a moment.</source>
        <translation>작업을 처리하고 있습니다.
잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>PROJECT NAME</source>
        <translation>프로젝트명</translation>
    </message>
    <message>
        <source>RECT 2P</source>
        <translation>사각형 2P</translation>
    </message>
    <message>
        <source>RECT 3P</source>
        <translation>사각형 3P</translation>
    </message>
    <message>
        <source>Re-Scan</source>
        <translation>다시 인식</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>재생성</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>배포일</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>다시 읽기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>제거(&amp;R)</translation>
    </message>
    <message>
        <source>Remove at List</source>
        <translation>목록에서 제거</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>이름 바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>Rename
 at screen</source>
        <translation>이름 바꾸기
 (화면에서)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset ..</source>
        <translation>초기화 ..</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Revision No.</source>
        <translation>개정 번호</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>원형</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Scale=100</source>
        <translation>축척=100</translation>
    </message>
    <message>
        <source>Scale=200</source>
        <translation>축척=200</translation>
    </message>
    <message>
        <source>Scale=25</source>
        <translation>축척=25</translation>
    </message>
    <message>
        <source>Scale=50</source>
        <translation>축척=50</translation>
    </message>
    <message>
        <source>Scale=75</source>
        <translation>축척=75</translation>
    </message>
    <message>
        <source>SCALE : Auto</source>
        <translation>축척 : Auto</translation>
    </message>
    <message>
        <source>SECTOR</source>
        <translation>부문</translation>
    </message>
    <message>
        <source>&amp;Select
 at screen</source>
        <translation>선택(&amp;S)
 (화면에서)</translation>
    </message>
    <message>
        <source>Select
 at screen</source>
        <translation>선택
 (화면에서)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>Select Face ..</source>
        <translation>면 선택 ..</translation>
    </message>
    <message>
        <source>Select Type</source>
        <translation>타입 선택</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Set ..</source>
        <translation>설정 ..</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>설정 ...</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>일괄 설정</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>색상 설정</translation>
    </message>
    <message>
        <source>Set From Entity ...</source>
        <translation>객체에서 설정 ...</translation>
    </message>
    <message>
        <source>Set Today</source>
        <translation>오늘로 설정</translation>
    </message>
    <message>
        <source>SetColor</source>
        <translation>색상 설정</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정항목</translation>
    </message>
    <message>
        <source>Setting  &gt;&gt;</source>
        <translation>설정  &gt;&gt;</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>시트</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>단일</translation>
    </message>
    <message>
        <source>SITE</source>
        <translation>현장</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Size Check</source>
        <translation>크기 검사</translation>
    </message>
    <message>
        <source>SLAB</source>
        <translation>슬라브</translation>
    </message>
    <message>
        <source>Standard Color</source>
        <translation>표준 색상</translation>
    </message>
    <message>
        <source>* Sub tools -------------------------------</source>
        <translation>* 보조 도구 -------------------------------</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>SYSTEM MANAGER</source>
        <translation>시스템 관리</translation>
    </message>
    <message>
        <source>Tag Edit</source>
        <translation>태그 편집</translation>
    </message>
    <message>
        <source>Tag Find</source>
        <translation>태그 찾기</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>팀</translation>
    </message>
    <message>
        <source>Team Member</source>
        <translation>팀원</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>(Total : %1 Ea)</source>
        <translation>(합계 : %1 Ea)</translation>
    </message>
    <message>
        <source>TOTAL BOM</source>
        <translation>총 물량표</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>타입</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>타입</translation>
    </message>
    <message>
        <source>TYPE_SET</source>
        <translation>타입 설정</translation>
    </message>
    <message>
        <source>UBAR Flag</source>
        <translation>UBAR 사용</translation>
    </message>
    <message>
        <source>Update progress... Please wait a moment.</source>
        <translation>업데이트 중입니다... 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>올리기</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>올리기</translation>
    </message>
    <message>
        <source>UPLOAD MANAGER</source>
        <translation>올리기 관리</translation>
    </message>
    <message>
        <source>User</source>
        <translation>직접입력</translation>
    </message>
    <message>
        <source>Usually</source>
        <translation>자주 쓰는 것</translation>
    </message>
    <message>
        <source>=== Usually List ===</source>
        <translation>=== 자주 쓰는 목록 ===</translation>
    </message>
    <message>
        <source>== Utility ==</source>
        <translation>== 도구 ==</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>벽체</translation>
    </message>
    <message>
        <source>WALL(H)</source>
        <translation>벽체(H)</translation>
    </message>
    <message>
        <source>WALL(H2)</source>
        <translation>벽체(H2)</translation>
    </message>
    <message>
        <source>WALL(V)</source>
        <translation>벽체(V)</translation>
    </message>
    <message>
        <source>WALL(V2)</source>
        <translation>벽체(V2)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>폭</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창호</translation>
    </message>
    <message>
        <source>Wondow</source>
        <translation>창호</translation>
    </message>
    <message>
        <source>WORKER</source>
        <translation>작업자</translation>
    </message>
    <message>
        <source>Wt.(kg/m)</source>
        <translation>단위중량(kg/m)</translation>
    </message>
    <message>
        <source>X-Dir</source>
        <translation>X방향</translation>
    </message>
    <message>
        <source>X-Len.</source>
        <translation>X 길이</translation>
    </message>
    <message>
        <source>X-Y Scan</source>
        <translation>X-Y 인식</translation>
    </message>
    <message>
        <source>Y-Dir</source>
        <translation>Y방향</translation>
    </message>
    <message>
        <source>Y-Len.</source>
        <translation>Y 길이</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>◀ Fix</source>
        <translation>◀ 고정</translation>
    </message>
    <message>
        <source>Guest ID/PW</source>
        <translation>게스트 ID/PW</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>부문</translation>
    </message>
    <message>
        <source>Bar number</source>
        <translation>철근 개수</translation>
    </message>
    <message>
        <source>Bar number (etc: 12 or @300)</source>
        <translation>철근 개수 (예: 12 또는 @300)</translation>
    </message>
    <message>
        <source>Default : &lt;%1&gt;</source>
        <translation>기본값 : &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Set All &lt;%1&gt;</source>
        <translation>일괄 설정 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Dowel HOOK</source>
        <translation>다월 후크</translation>
    </message>
    <message>
        <source>Girder</source>
        <translation>보</translation>
    </message>
    <message>
        <source>*DB Import</source>
        <translation>*DB 가져오기</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>방식</translation>
    </message>
    <message>
        <source>MIRROR</source>
        <translation>대칭</translation>
    </message>
    <message>
        <source>DB Export</source>
        <translation>DB 내보내기</translation>
    </message>
    <message>
        <source>DB Import</source>
        <translation>DB 가져오기</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Default Fck</source>
        <translation>기본 Fck</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Number or Pitch(@200)</source>
        <translation>개수 또는 간격(@200)</translation>
    </message>
    <message>
        <source>5 x 5 or @200 x @200</source>
        <translation>5 x 5 또는 @200 x @200</translation>
    </message>
    <message>
        <source>Bar number (etc: @300 or 8@300)</source>
        <translation>철근 개수 (예: @300 또는 8@300)</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>항목 추가</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>항목 삭제</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>항목 편집</translation>
    </message>
    <message>
        <source>Add Building ...</source>
        <translation>빌딩 추가 ...</translation>
    </message>
    <message>
        <source>Edit Building ...</source>
        <translation>빌딩 편집 ...</translation>
    </message>
    <message>
        <source>Project property ...</source>
        <translation>프로젝트 속성 ...</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>LOGOUT</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>IP ADDRESS</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>PROJECT</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>DWG FILE NAME</source>
        <translation>DWG 파일명</translation>
    </message>
    <message>
        <source>DWG FILE</source>
        <translation>DWG 파일</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>비고</translation>
    </message>
    <message>
        <source>MEMBER MODE</source>
        <translation>멤버 모드</translation>
    </message>
    <message>
        <source>MEMBER NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>LOGIN ID</source>
        <translation>로그인 ID</translation>
    </message>
    <message>
        <source>LOGIN PW</source>
        <translation>로그인 PW</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>This PC only</source>
        <translation>이 PC에만</translation>
    </message>
    <message>
        <source>A later save on the server</source>
        <translation>서버에 더 나중 저장 있음</translation>
    </message>
    <message>
        <source>Another account's save</source>
        <translation>다른 계정의 저장</translation>
    </message>
    <message>
        <source>Need</source>
        <translation>필요</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>완료.</translation>
    </message>
    <message>
        <source>Fail to upload.</source>
        <translation>업로드 실패.</translation>
    </message>
    <message>
        <source>%1 Files</source>
        <translation>%1 파일</translation>
    </message>
    <message>
        <source>Command Def</source>
        <translation>명령 정의</translation>
    </message>
    <message>
        <source>Shop Data</source>
        <translation>샵 데이터</translation>
    </message>
    <message>
        <source>0=No Update</source>
        <translation>0=업데이트 안 함</translation>
    </message>
    <message>
        <source>1=Update EXE</source>
        <translation>1=프로그램 업데이트</translation>
    </message>
    <message>
        <source>2=Update CAD</source>
        <translation>2=CAD 업데이트</translation>
    </message>
    <message>
        <source>999=Auto Off</source>
        <translation>999=자동 해제</translation>
    </message>
</context>
</TS>
