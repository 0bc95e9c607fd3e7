-- Drafts: the row that a form stores before the user has pressed OK.
--
--   open the form   INSERT INTO dba.FA_Trans (SiteID, PeriodID, TransCode, Draft) VALUES (..., 1) RETURNING *
--   while it works  UPDATE the row, add lines and remarks, CALL FA_CreateApproval
--   OK              UPDATE ... SET TrNo = ..., Draft = 0
--   Cancel          DELETE the row
--   on connecting   CALL dba.FA_RemoveOrphanDrafts()
--
-- The database gives a draft its Sys, EntryTime, a provisional number, and today's date kept inside the
-- period. A draft may be incomplete, is never approved, and only its own connection can write to it.
-- An INSERT that leaves Draft at 0 is a saved transaction at once.
--
-- A connection that has made a draft holds an advisory lock on its process id for the rest of its life,
-- and the server lets go of it however the connection ends.

CREATE OR REPLACE FUNCTION dba.claim_draft() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  period dba.KVPeriod := dba.existing_period(NEW.PeriodID);
BEGIN
  PERFORM pg_advisory_lock(7001, pg_backend_pid());
  NEW.DraftOwner := pg_backend_pid();
  NEW.TrDate := coalesce(NEW.TrDate, least(greatest(current_date, period.StartDate), period.EndDate));
  RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER claim_draft BEFORE INSERT ON dba.FA_Trans FOR EACH ROW
WHEN (NEW.Draft = 1) EXECUTE FUNCTION dba.claim_draft();

CREATE OR REPLACE VIEW dba.orphan_drafts AS
SELECT SiteID, Sys FROM dba.FA_Trans
WHERE Draft = 1
  AND NOT EXISTS (SELECT FROM pg_locks
                  WHERE locktype = 'advisory' AND classid = 7001 AND pid = DraftOwner
                    AND database = (SELECT oid FROM pg_database WHERE datname = current_database()));

CREATE OR REPLACE PROCEDURE dba.FA_RemoveOrphanDrafts()
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  -- Look first, so that connecting does not wait for the books behind a period-end run.
  IF EXISTS (SELECT FROM dba.orphan_drafts) THEN
    CALL dba.begin_own_writes();
    DELETE FROM dba.FA_Trans WHERE (SiteID, Sys) IN (SELECT SiteID, Sys FROM dba.orphan_drafts);
    CALL dba.end_own_writes();
  END IF;
END $$;
COMMENT ON PROCEDURE dba.FA_RemoveOrphanDrafts IS 'Removes the drafts whose connection is gone.';
