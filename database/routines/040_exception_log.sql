-- Writing and reading the exception log.

CREATE OR REPLACE PROCEDURE dba.log_event(p_status integer, p_menu text, p_submenu text, p_login bpchar,
                                          p_event text)
LANGUAGE sql AS $$
  INSERT INTO dba.KVExceptionLog (EventStatus, App, Menu, Submenu, LoginID, EventStr)
  VALUES (p_status, 'FA', p_menu, p_submenu, p_login::text, left(p_event, 255))
$$;

CREATE OR REPLACE PROCEDURE dba.KVInsert_KVExceptionLog(p_status integer, p_event text, p_app bpchar,
                                                        p_menu text, p_submenu text)
LANGUAGE sql AS $$
  INSERT INTO dba.KVExceptionLog (EventStatus, EventStr, App, Menu, Submenu)
  VALUES (p_status, left(p_event, 255), p_app, left(p_menu, 25), left(p_submenu, 25))
$$;
COMMENT ON PROCEDURE dba.KVInsert_KVExceptionLog IS 'Logs an event for every user of the application to read.';

CREATE OR REPLACE FUNCTION dba.kind_name(p_transcode integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_transcode WHEN dba.addition_kind() THEN 'Addition' WHEN dba.disposal_kind() THEN 'Disposal'
                          WHEN dba.debit_adjustment_kind() THEN 'Debit Adjustment'
                          WHEN dba.credit_adjustment_kind() THEN 'Credit Adjustment'
                          WHEN dba.transfer_kind() THEN 'Transfer' ELSE 'Transaction' END
$$;

CREATE OR REPLACE PROCEDURE dba.KV_EditDeleteLog(p_app bpchar, p_transcode integer, p_type bpchar,
                                                 p_number bpchar, p_login bpchar)
LANGUAGE sql AS $$
  INSERT INTO dba.KVExceptionLog (App, Menu, Submenu, LoginID, EventStr)
  VALUES (p_app, 'Transaction', dba.kind_name(p_transcode), p_login::text,
          format('%s %s of type %s deleted by %s',
                 dba.kind_name(p_transcode), p_number::text, p_type::text, p_login::text))
$$;
COMMENT ON PROCEDURE dba.KV_EditDeleteLog IS 'Logs that a transaction was deleted.';

CREATE OR REPLACE FUNCTION dba.KV_InsertTempExceptionLog(p_from date, p_to date, p_login bpchar, p_app bpchar)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  copy_id integer := nextval('dba.exception_log_copies');
BEGIN
  INSERT INTO dba.KVTempExceptionLog (SessionID, Sys, EventDate, EventStatus, EventStr, Menu, Submenu)
  SELECT copy_id, Sys, date_trunc('second', EventDate), EventStatus, EventStr, Menu, Submenu
  FROM dba.KVExceptionLog
  WHERE EventDate >= p_from AND EventDate < p_to + 1 AND App = p_app AND LoginID IN (p_login, '');
  RETURN copy_id;
END $$;
COMMENT ON FUNCTION dba.KV_InsertTempExceptionLog
  IS 'Copies the entries of these days that name the login or nobody, and gives the SessionID of the copy.';

CREATE OR REPLACE FUNCTION dba.KVLog_SubInt(p_event text, p_after text, p_before text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
  SELECT substring(split_part(split_part(p_event, p_after, 2), p_before, 1) FROM '^ *([0-9]{1,9}) *$')::integer
$$;
COMMENT ON FUNCTION dba.KVLog_SubInt IS 'The whole number that stands between two texts in a log entry, or null.';
