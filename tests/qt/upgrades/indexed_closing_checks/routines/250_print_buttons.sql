-- What a Print button asks about its report.

CREATE OR REPLACE FUNCTION dba.KV_CallReportID(p_report bpchar) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT ReportFile::text FROM dba.KV_PrintButtonReportFile WHERE ReportID = p_report), '')
$$;
COMMENT ON FUNCTION dba.KV_CallReportID IS 'The file of the report, or blank.';

CREATE OR REPLACE FUNCTION dba.KV_LabelReportID(p_report bpchar) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT Label::text FROM dba.KV_PrintButtonReportFile WHERE ReportID = p_report),
                  (SELECT ReprintLabel::text FROM dba.KV_PrintButtonReportFile WHERE ReportID || 'R' = p_report::text),
                  '')
$$;
COMMENT ON FUNCTION dba.KV_LabelReportID IS 'The caption of the Print button; for the id followed by R, of a reprint.';

-- The first and the last argument, the report id and the mode, make no difference for asset transactions.
CREATE OR REPLACE FUNCTION dba.KV_PermissionReportID(bpchar, p_number bpchar, p_app bpchar, integer) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT FROM dba.FA_Trans
                 WHERE TrNo = p_number AND p_app = 'FA' AND Void_ = 0 AND Draft = 0 AND TrNo NOT LIKE ':%')::integer
$$;
COMMENT ON FUNCTION dba.KV_PermissionReportID
  IS '1 when the transaction may be printed; 0, for the preview only, when it is void or provisional.';
