# The general recorder, as a learner runs it: on the small programs beside
# this file, on every exercise and on main.cpp, whose output array-report
# gives. Its tests are the page's, run once in a build of this machine.
set(recorder_cases
    PointerWalksAndReadsTheRightCells
    ParameterPointsIntoTheCallersFrame
    StopsAtTheStepLimitKeepingTheSteps
    CrashEndsAtTheLineThatCrashed
    RefusesWhatDoesNotCompileAndWritesNothing
    GivesStandardInputFromAFileOrNone)
foreach(case IN LISTS recorder_cases)
    array_report_scripted_test(Page.Recorder.${case} PYTHON3 ${CMAKE_CURRENT_LIST_DIR}/recorder_test.py ${case})
endforeach()
array_report_scripted_test(Page.Recorder.TraceOfEachProgramHoldsWhatItPrints PYTHON3
    ${CMAKE_CURRENT_LIST_DIR}/recorder_test.py TraceOfEachProgramHoldsWhatItPrints $<TARGET_FILE:array-report>)
