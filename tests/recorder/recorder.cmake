# The general recorder, as a learner runs it: on the small programs beside
# this file, on every exercise and on main.cpp, whose output array-report
# gives; for each machine of its table whose tools are here. Its tests are
# the page's, run once in a build of this machine.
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
    SaysWhatCppSaysOfEachRun)
set(recorder_machines_file ${PROJECT_SOURCE_DIR}/recorder/machines.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recorder_machines_file})
file(READ ${recorder_machines_file} recorder_machines)
string(JSON machine_count LENGTH "${recorder_machines}")
math(EXPR last_machine "${machine_count} - 1")
foreach(k RANGE ${last_machine})
    string(JSON machine MEMBER "${recorder_machines}" ${k})
    foreach(case IN LISTS recorder_cases)
        set(program "")
        if(case STREQUAL "TraceOfEachProgramHoldsWhatItPrints")
            set(program $<TARGET_FILE:array-report>)
        endif()
        array_report_scripted_test(Page.Recorder.${case}.${machine} PYTHON3
            ${CMAKE_CURRENT_LIST_DIR}/recorder_test.py ${case} ${machine} ${program})
        # Each recording under Wine boots a fresh prefix first.
        if(machine STREQUAL "windows" AND TEST Page.Recorder.${case}.${machine})
            set_tests_properties(Page.Recorder.${case}.${machine} PROPERTIES TIMEOUT 900)
        endif()
        # Recording every program, a few at once, each on a processor.
        if(case STREQUAL "TraceOfEachProgramHoldsWhatItPrints" AND TEST Page.Recorder.${case}.${machine})
            set(at_once 4)
            set_tests_properties(Page.Recorder.${case}.${machine} PROPERTIES PROCESSORS ${at_once}
                ENVIRONMENT_MODIFICATION RECORDINGS_AT_ONCE=set:${at_once})
        endif()
    endforeach()
endforeach()
