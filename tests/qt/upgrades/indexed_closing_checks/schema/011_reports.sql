-- The reports that come with the program. Their files are in the folder "reports".

INSERT INTO dba.KV_PrintButtonReportFile (ReportID, ReportFile) VALUES
  ('3510017', 'extra_field_2.html'),
  ('3510018', 'extra_field_3.html'),
  ('3510019', 'extra_field_4.html'),
  ('7000001', 'addition.html'),
  ('7000002', 'disposal.html'),
  ('7000003', 'debit_adjustment.html'),
  ('7000004', 'credit_adjustment.html'),
  ('7000005', 'transfer.html');

INSERT INTO dba.KV_PrintButtonParameter (ReportID, ParamName, ParamType, ParamKind, ParamValue)
SELECT ReportID, name, type, kind, value
FROM dba.KV_PrintButtonReportFile
JOIN (VALUES ('%',  'PrintedBy', 'String', 'S', 'CurrentLogin'),
             ('%',  'PrintedOn', 'Date',   'S', 'Today'),
             ('7%', 'SiteID',    'String', 'E', 'FAT:SiteID'),
             ('7%', 'Sys',       'Number', 'E', 'FAT:Sys')) AS parameter(reports, name, type, kind, value)
  ON ReportID LIKE reports
ORDER BY ReportID, name;

INSERT INTO dba.schema_version VALUES (11);
