-- What the install found among the triggers: as many as pg_trigger then held, the last id among them, and nothing
-- foreign. Until the install writes its row, or after something has emptied the table, every write of the books
-- searches the catalog instead (030_guarding.sql). One row at most; everybody reads it, only the install writes it.
CREATE TABLE dba.install_stamp (
  triggers     bigint NOT NULL,
  last_trigger oid NOT NULL
);
CREATE UNIQUE INDEX install_stamp_one_row ON dba.install_stamp ((true));
COMMENT ON TABLE dba.install_stamp IS 'the install''s stamp of the triggers.';
GRANT SELECT ON dba.install_stamp TO PUBLIC;

INSERT INTO dba.schema_version VALUES (18);
