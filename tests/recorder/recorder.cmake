# The general recorder, as a learner runs it: on the small programs beside
# this file, on every exercise and on main.cpp, whose output array-report
# gives; for each machine of its table whose tools are here. Its tests are
# the page's, run once in a build of this machine. The machine this build
# makes programs for records with the build's own compiler, so that a
# Clang build's cases are Clang's; another records with its table's.
set(recorder_cases
    PointerWalksAndReadsTheRightCells
    ShowsOtherKindsAsGdbPrintsThem
    StepsThroughCodeInlinedFromAnotherFile
    ParameterPointsIntoTheCallersFrame
    StopsAtTheStepLimitKeepingTheSteps
    CrashEndsAtTheLineThatCrashed
    RefusesWhatDoesNotCompileAndWritesNothing
    GivesStandardInputFromAFileOrNone
    PageReaderExpandsAsThePythonReaderDoes
    TraceOfEachProgramHoldsWhatItPrints
    SaysWhatCppSaysOfEachRun
    FollowsPointersThroughAFirstCoursesMemory)
set(recorder_machines_file ${PROJECT_SOURCE_DIR}/recorder/machines.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recorder_machines_file})
file(READ ${recorder_machines_file} recorder_machines)
set(own_recording_machine "")
if(COMMAND array_report_recording_machine AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    array_report_recording_machine("${recorder_machines}" own_recording_machine)
endif()

# The tools that recording on a machine takes and this machine lacks, as
# runner.py counts them, found when the build is configured: a machine
# that lacks any has one skipped test, saying which, in place of every
# case that would say it again. Installing them and configuring again
# brings the cases.
function(array_report_recording_tools_missing machine out)
    if(machine STREQUAL own_recording_machine)
        set(tools ${CMAKE_CXX_COMPILER})
    else()
        string(JSON tools GET "${recorder_machines}" ${machine} compiler)
    endif()
    string(JSON gdb GET "${recorder_machines}" ${machine} gdb)
    string(JSON emulator GET "${recorder_machines}" ${machine} emulator)
    list(APPEND tools ${gdb} ${emulator})
    string(JSON count ERROR_VARIABLE none LENGTH "${recorder_machines}" ${machine} also_needs)
    if(NOT none)
        math(EXPR last "${count} - 1")
        foreach(k RANGE ${last})
            string(JSON tool GET "${recorder_machines}" ${machine} also_needs ${k})
            list(APPEND tools ${tool})
        endforeach()
    endif()
    set(missing "")
    foreach(tool IN LISTS tools)
        string(MAKE_C_IDENTIFIER "${tool}" name)
        find_program(ARRAY_REPORT_RECORDING_TOOL_${name} ${tool})
        if(NOT ARRAY_REPORT_RECORDING_TOOL_${name})
            list(APPEND missing ${tool})
        endif()
    endforeach()
    list(JOIN missing " and " missing)
    set(${out} "${missing}" PARENT_SCOPE)
endfunction()

# The Wine prefix that the Windows recordings start from, each from a copy
# of its own, booted once by the fixture that sets it up, in place of
# once for every recording; removed when they are done. Its tests are named
# outside Page., so that a preset that leaves the page's tests out still
# prepares it for the copy command's cases, which record under Wine too.
set(recorder_wine_prefix ${CMAKE_CURRENT_BINARY_DIR}/recorder-wine-prefix)
function(array_report_recording_wine_prefix test)
    if(NOT TEST Recorder.PrepareWinePrefix)
        array_report_scripted_test(Recorder.PrepareWinePrefix PYTHON3
            ${PROJECT_SOURCE_DIR}/recorder/runner.py --prepare-wine-prefix ${recorder_wine_prefix})
        add_test(NAME Recorder.RemoveWinePrefix COMMAND ${CMAKE_COMMAND} -E rm -rf ${recorder_wine_prefix})
        # The longest tests wait for it, so it starts before any other. It
        # holds as many processors as the test that records four programs
        # at once asks for, so that they come free together when it ends,
        # rather than one by one to the one-processor tests that would
        # otherwise keep that test waiting to the last.
        set_tests_properties(Recorder.PrepareWinePrefix PROPERTIES FIXTURES_SETUP recorder_wine_prefix
            COST 300 PROCESSORS 4)
        set_tests_properties(Recorder.RemoveWinePrefix PROPERTIES FIXTURES_CLEANUP recorder_wine_prefix)
    endif()
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED recorder_wine_prefix
        ENVIRONMENT RECORDER_WINE_PREFIX=${recorder_wine_prefix})
endfunction()

string(JSON machine_count LENGTH "${recorder_machines}")
math(EXPR last_machine "${machine_count} - 1")
foreach(k RANGE ${last_machine})
    string(JSON machine MEMBER "${recorder_machines}" ${k})
    array_report_recording_tools_missing(${machine} missing)
    if(missing)
        set(recorder_missing_${machine} "${missing}")
        array_report_skipped_test(Page.Recorder.${machine}
            "recording on ${machine}, in the recorder's cases and main.cpp's recording made again, needs ${missing}, not installed")
        continue()
    endif()
    set(compiler "")
    if(machine STREQUAL own_recording_machine)
        set(compiler --compiler ${CMAKE_CXX_COMPILER})
    endif()
    set(cases ${recorder_cases})
    if(machine STREQUAL "windows")
        list(APPEND cases RecordingsUnderWineLeaveNothingForTheNext)
    endif()
    foreach(case IN LISTS cases)
        set(program "")
        if(case STREQUAL "TraceOfEachProgramHoldsWhatItPrints")
            set(program $<TARGET_FILE:array-report>)
        endif()
        array_report_scripted_test(Page.Recorder.${case}.${machine} PYTHON3
            ${CMAKE_CURRENT_LIST_DIR}/recorder_test.py ${compiler} ${case} ${machine} ${program})
        # Each recording under Wine starts from a copy of the prefix the
        # fixture prepared; there are many, and on two processors they
        # take long. They are the longest tests of the suite, so they start
        # first, as soon as the prefix is ready.
        if(machine STREQUAL "windows" AND TEST Page.Recorder.${case}.${machine})
            set_tests_properties(Page.Recorder.${case}.${machine} PROPERTIES TIMEOUT 900 COST 150)
            array_report_recording_wine_prefix(Page.Recorder.${case}.${machine})
        endif()
        # Recording every program, a few at once, each on a processor.
        if(case STREQUAL "TraceOfEachProgramHoldsWhatItPrints" AND TEST Page.Recorder.${case}.${machine})
            set(at_once 4)
            set_tests_properties(Page.Recorder.${case}.${machine} PROPERTIES PROCESSORS ${at_once}
                ENVIRONMENT_MODIFICATION RECORDINGS_AT_ONCE=set:${at_once})
            # Under Wine, the first to start once the prefix is ready.
            if(machine STREQUAL "windows")
                set_tests_properties(Page.Recorder.${case}.${machine} PROPERTIES COST 200)
            endif()
        endif()
    endforeach()
endforeach()
