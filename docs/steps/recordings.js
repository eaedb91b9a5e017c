window.arrayReportRecordings = window.arrayReportRecordings || [];
