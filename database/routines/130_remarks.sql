-- The remarks of assets, transactions and transfer lines: their numbers, and whom they belong to.

CREATE OR REPLACE FUNCTION dba.number_asset_remark() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  SELECT coalesce(max(Number), 0) + 1 INTO NEW.Number FROM dba.FA_ItemAdditionalRemarks WHERE FA_ID = NEW.FA_ID;
  RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER number_row BEFORE INSERT ON dba.FA_ItemAdditionalRemarks FOR EACH ROW
WHEN (coalesce(NEW.Number, 0) = 0) EXECUTE FUNCTION dba.number_asset_remark();

CREATE OR REPLACE FUNCTION dba.number_transaction_remark() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  SELECT coalesce(max(Number), 0) + 1 INTO NEW.Number FROM dba.KVAdditionalRemarks
  WHERE SiteID = NEW.SiteID AND Sys = NEW.Sys AND App = NEW.App;
  RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER number_row BEFORE INSERT ON dba.KVAdditionalRemarks FOR EACH ROW
WHEN (coalesce(NEW.Number, 0) = 0) EXECUTE FUNCTION dba.number_transaction_remark();

CREATE OR REPLACE FUNCTION dba.number_line_remark() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  SELECT coalesce(max(Number), 0) + 1 INTO NEW.Number FROM dba.KVAdditionalRemarksDetail
  WHERE SiteID = NEW.SiteID AND Sys = NEW.Sys AND LineNo = NEW.LineNo AND App = NEW.App;
  RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER number_row BEFORE INSERT ON dba.KVAdditionalRemarksDetail FOR EACH ROW
WHEN (coalesce(NEW.Number, 0) = 0) EXECUTE FUNCTION dba.number_line_remark();

-- Remarks stay free after approval, but not in a closed period.
CREATE OR REPLACE FUNCTION dba.guard_remark() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  IF OLD.App = 'FA' THEN
    CALL dba.require_writable(dba.existing_transaction(OLD.SiteID, OLD.Sys));
  END IF;
  IF NEW.App = 'FA' THEN
    CALL dba.require_writable(dba.existing_transaction(NEW.SiteID, NEW.Sys));
  END IF;
  RETURN coalesce(NEW, OLD);
END $$;

CREATE OR REPLACE TRIGGER guard_write BEFORE INSERT OR UPDATE OR DELETE ON dba.KVAdditionalRemarks
FOR EACH ROW WHEN (dba.sent_by_client()) EXECUTE FUNCTION dba.guard_remark();

CREATE OR REPLACE TRIGGER guard_write BEFORE INSERT OR UPDATE OR DELETE ON dba.KVAdditionalRemarksDetail
FOR EACH ROW WHEN (dba.sent_by_client()) EXECUTE FUNCTION dba.guard_remark();

CREATE OR REPLACE FUNCTION dba.require_line_of_remark() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT FROM dba.FA_TransDtl WHERE SiteID = NEW.SiteID AND Sys = NEW.Sys AND LineNo = NEW.LineNo) THEN
    RAISE EXCEPTION 'Save the transfer line before you add remarks to it.';
  END IF;
  RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER require_line BEFORE INSERT OR UPDATE ON dba.KVAdditionalRemarksDetail FOR EACH ROW
WHEN (NEW.App = 'FA' AND dba.sent_by_client()) EXECUTE FUNCTION dba.require_line_of_remark();

CREATE OR REPLACE FUNCTION dba.delete_transaction_remarks() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  DELETE FROM dba.KVAdditionalRemarks WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys AND App = 'FA';
  RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER delete_remarks AFTER DELETE ON dba.FA_Trans FOR EACH ROW
EXECUTE FUNCTION dba.delete_transaction_remarks();

CREATE OR REPLACE FUNCTION dba.delete_line_remarks() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  DELETE FROM dba.KVAdditionalRemarksDetail
  WHERE SiteID = OLD.SiteID AND Sys = OLD.Sys AND LineNo = OLD.LineNo AND App = 'FA';
  RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER delete_remarks AFTER DELETE ON dba.FA_TransDtl FOR EACH ROW
EXECUTE FUNCTION dba.delete_line_remarks();
