-- The triggers that the installs have made on the tables of the books. A trigger that is not among them was hung there
-- by somebody else, whatever function it calls (030_guarding.sql). Everybody reads them, only the install writes them.
-- Made where it is missing, so that the migration may run again over itself.
CREATE TABLE IF NOT EXISTS dba.install_triggers (
  trigger_id oid PRIMARY KEY
);
COMMENT ON TABLE dba.install_triggers IS 'the triggers that the install has made.';
GRANT SELECT ON dba.install_triggers TO PUBLIC;

INSERT INTO dba.schema_version VALUES (22);
