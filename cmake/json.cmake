# The one way the build writes text into the JSON files it makes (facts.json,
# recorder-tools.json), so that every file escapes it alike.

include_guard(GLOBAL)

# TEXT as a JSON string, in OUT.
function(array_report_json_string out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()
