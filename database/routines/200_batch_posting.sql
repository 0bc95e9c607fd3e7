-- Posting and unposting by ranges. Both do all that they can, and log the rest with its reason.

-- The login's transactions within the ranges that are posted (1) or not (0).
CREATE OR REPLACE FUNCTION dba.numbers_in_ranges(
  p_posted integer, p_login bpchar, p_date1 date, p_date2 date, p_type1 bpchar, p_type2 bpchar,
  p_number1 bpchar, p_number2 bpchar, p_entity1 bpchar, p_entity2 bpchar) RETURNS bpchar[]
LANGUAGE sql STABLE AS $$
  SELECT ARRAY(
    SELECT TrNo FROM dba.FA_Trans
    WHERE PeriodID = ANY (ARRAY(SELECT PeriodID FROM dba.KVPeriod WHERE EndDate >= p_date1 AND StartDate <= p_date2))
      AND Posted = p_posted AND Void_ = 0 AND Draft = 0 AND TransCode <> dba.transfer_kind()
      AND TrDate BETWEEN p_date1 AND p_date2 AND TrNo BETWEEN p_number1 AND p_number2
      AND EntityID BETWEEN p_entity1 AND p_entity2 AND TrType BETWEEN p_type1 AND p_type2
      AND TrType = ANY (ARRAY(SELECT TrType FROM dba.FA_TRTypeUsers WHERE LoginID = p_login)))
$$;

-- Logs the refusals, given as {number: reason}, and gives the numbers that are left.
CREATE OR REPLACE FUNCTION dba.pass_over(p_numbers bpchar[], p_refusals jsonb, p_run text, p_login bpchar)
RETURNS bpchar[]
LANGUAGE plpgsql AS $$
DECLARE
  refusal record;
BEGIN
  FOR refusal IN SELECT key, value FROM jsonb_each_text(p_refusals) ORDER BY key LOOP
    CALL dba.log_event(1, 'Process', p_run, p_login, format('%s was passed over. %s', refusal.key, refusal.value));
  END LOOP;
  RETURN ARRAY(SELECT wanted FROM unnest(p_numbers) wanted WHERE (p_refusals ? wanted::text) IS NOT TRUE);
END $$;

-- The unnamed argument, the legacy flag, changes no journal.
CREATE OR REPLACE PROCEDURE dba.FA_BatchPost(
  p_date1 date, p_date2 date, p_type1 bpchar, p_type2 bpchar, p_number1 bpchar, p_number2 bpchar,
  p_login bpchar, p_batch bpchar, integer, p_entity1 bpchar, p_entity2 bpchar)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  numbers bpchar[];
BEGIN
  CALL dba.begin_own_writes();
  CALL dba.require_batch_of(p_login, p_batch);
  numbers := dba.numbers_in_ranges(0, p_login, p_date1, p_date2, p_type1, p_type2, p_number1, p_number2,
                                   p_entity1, p_entity2);
  SELECT dba.pass_over(numbers, jsonb_object_agg(refused::text, reason), 'Batch Post', p_login) INTO numbers
  FROM dba.posting_refusals(numbers);
  CALL dba.post_transactions(numbers, p_batch);
  CALL dba.end_own_writes();
END $$;
COMMENT ON PROCEDURE dba.FA_BatchPost IS 'Posts the transactions within the ranges whose types the login may use.';

CREATE OR REPLACE PROCEDURE dba.FA_BatchUnpost(
  p_date1 date, p_date2 date, p_type1 bpchar, p_type2 bpchar, p_number1 bpchar, p_number2 bpchar,
  p_login bpchar, p_entity1 bpchar, p_entity2 bpchar)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  numbers bpchar[];
BEGIN
  CALL dba.begin_own_writes();
  numbers := dba.numbers_in_ranges(1, p_login, p_date1, p_date2, p_type1, p_type2, p_number1, p_number2,
                                   p_entity1, p_entity2);
  SELECT dba.pass_over(numbers, jsonb_object_agg(refused::text, reason), 'Batch Unpost', p_login) INTO numbers
  FROM dba.unposting_refusals(numbers);
  CALL dba.unpost_transactions(numbers);
  CALL dba.log_event(0, 'Process', 'Batch Unpost', p_login,
                     format('%s transaction(s) unposted by %s', cardinality(numbers), p_login::text));
  CALL dba.end_own_writes();
END $$;
COMMENT ON PROCEDURE dba.FA_BatchUnpost IS 'Unposts the transactions within the ranges whose types the login may use.';
