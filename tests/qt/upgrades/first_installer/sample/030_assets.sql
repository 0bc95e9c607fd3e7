-- The sample company's assets. Each takes its lives, methods and unit from its category.

INSERT INTO dba.FA_Item (FA_ID, Description, EntityID, CategoryID, GroupID, GLGroupID, DeptID, LocationID, CaretakerID,
                         FV_Comm1, FV_Comm2, AlternateID, UnitID, AgeInMo, AgeInMoTax, DeprMtd, DeprMtdTax,
                         Depreciate, UnderCons, Annualized, EntryUser)
SELECT id, name, entity, CategoryID, asset_group, gl_group, department, location, caretaker,
       salvage, dba.Curr_Conv(1, 'USD', 'EUR', salvage), 'TAG-' || 1000 + row_number() OVER (ORDER BY id),
       UnitID, AgeInMo, AgeInMoTax, DeprMtd, DeprMtdTax,
       (CategoryID <> 'LAND')::integer, (id = 'BLD0003')::integer, (CategoryID = 'MACHINE')::integer, 'ADMIN'
FROM (VALUES
  ('LND0001', 'Land at Mill Road',               'MFG', 'LAND',    'FACIL',  'BUILD',   'ADMIN', 'STORE', 'E01', 0),
  ('BLD0001', 'Head office building',            'MFG', 'BUILD',   'FACIL',  'BUILD',   'ADMIN', 'HQ-1',  'E01', 90000),
  ('BLD0002', 'Production hall',                 'MFG', 'BUILD',   'FACIL',  'BUILD',   'PROD',  'HALL',  'E02', 60000),
  ('BLD0003', 'Warehouse extension',             'MFG', 'BUILD',   'FACIL',  'BUILD',   'SHIP',  'STORE', 'E04', 0),
  ('MCH0001', 'CNC milling center',              'MFG', 'MACHINE', 'LINE',   'MACHINE', 'PROD',  'HALL',  'E02', 10000),
  ('MCH0002', 'Hydraulic press, 200 t',          'MFG', 'MACHINE', 'LINE',   'MACHINE', 'PROD',  'HALL',  'E02', 5000),
  ('MCH0003', 'Packaging line',                  'MFG', 'MACHINE', 'LINE',   'MACHINE', 'PROD',  'HALL',  'E02', 0),
  ('MCH0004', 'Conveyor of the packaging line',  'MFG', 'MACHINE', 'LINE',   'MACHINE', 'PROD',  'HALL',  'E02', 0),
  ('MCH0005', 'Labeller of the packaging line',  'MFG', 'MACHINE', 'LINE',   'MACHINE', 'PROD',  'HALL',  'E02', 0),
  ('MCH0006', 'Air compressor',                  'MFG', 'MACHINE', 'FACIL',  'MACHINE', 'PROD',  'HALL',  'E04', 0),
  ('MCH0007', 'Laser cutter',                    'MFG', 'MACHINE', 'LINE',   'MACHINE', 'PROD',  'HALL',  'E02', 7500),
  ('MCH0008', 'Welding robot',                   'MFG', 'MACHINE', 'LINE',   'MACHINE', 'PROD',  'HALL',  'E02', 5000),
  ('MCH0009', 'Coordinate measuring machine',    'MFG', 'MACHINE', 'LINE',   'MACHINE', 'PROD',  'HALL',  'E02', 0),
  ('MCH0010', 'Pallet wrapper',                  'MFG', 'MACHINE', 'LOGIS',  'MACHINE', 'SHIP',  'STORE', 'E04', 0),
  ('VEH0001', 'Box truck, 7.5 t',                'MFG', 'VEHICLE', 'LOGIS',  'VEHICLE', 'SHIP',  'STORE', 'E04', 6000),
  ('VEH0002', 'Electric forklift',               'MFG', 'VEHICLE', 'LOGIS',  'VEHICLE', 'SHIP',  'STORE', 'E04', 2000),
  ('VEH0003', 'Pool car, estate',                'MFG', 'VEHICLE', 'OFFICE', 'VEHICLE', 'SALES', 'HQ-1',  'E01', 3000),
  ('VEH0004', 'Service van',                     'MFG', 'VEHICLE', 'LOGIS',  'VEHICLE', 'SHIP',  'STORE', 'E04', 4000),
  ('VEH0005', 'Delivery van',                    'TRD', 'VEHICLE', 'LOGIS',  'VEHICLE', 'SALES', 'HQ-1',  'E05', 3500),
  ('VEH0006', 'Sales car, hybrid',               'TRD', 'VEHICLE', 'OFFICE', 'VEHICLE', 'SALES', 'HQ-1',  'E05', 4000),
  ('IT0001',  'File and database server',        'MFG', 'IT',      'OFFICE', 'OFFICE',  'ADMIN', 'HQ-2',  'E03', 0),
  ('IT0002',  'Laptops, finance',                'MFG', 'IT',      'OFFICE', 'OFFICE',  'FIN',   'HQ-2',  'E03', 0),
  ('IT0003',  'Network switches',                'MFG', 'IT',      'OFFICE', 'OFFICE',  'ADMIN', 'HQ-2',  'E03', 0),
  ('IT0004',  'Color copier',                    'MFG', 'IT',      'OFFICE', 'OFFICE',  'ADMIN', 'HQ-1',  'E03', 0),
  ('IT0005',  'CAD workstations',                'MFG', 'IT',      'LINE',   'OFFICE',  'PROD',  'HALL',  'E03', 0),
  ('IT0006',  'Barcode scanners',                'MFG', 'IT',      'LOGIS',  'OFFICE',  'SHIP',  'STORE', 'E04', 0),
  ('IT0007',  'Video conference system',         'MFG', 'IT',      'OFFICE', 'OFFICE',  'ADMIN', 'HQ-1',  'E03', 0),
  ('IT0008',  'Laptops, sales',                  'TRD', 'IT',      'OFFICE', 'OFFICE',  'SALES', 'HQ-1',  'E05', 0),
  ('IT0009',  'Backup appliance',                'MFG', 'IT',      'OFFICE', 'OFFICE',  'ADMIN', 'HQ-2',  'E03', 0),
  ('IT0010',  'Tablets for the showroom',        'TRD', 'IT',      'OFFICE', 'OFFICE',  'SALES', 'HQ-1',  'E05', 0),
  ('FUR0001', 'Desks',                           'MFG', 'FURN',    'OFFICE', 'OFFICE',  'ADMIN', 'HQ-1',  'E01', 0),
  ('FUR0002', 'Office chairs',                   'MFG', 'FURN',    'OFFICE', 'OFFICE',  'ADMIN', 'HQ-1',  'E01', 0),
  ('FUR0003', 'Pallet racks',                    'MFG', 'FURN',    'LOGIS',  'OFFICE',  'SHIP',  'STORE', 'E04', 0),
  ('FUR0004', 'Showroom fittings',               'TRD', 'FURN',    'OFFICE', 'OFFICE',  'SALES', 'HQ-1',  'E05', 0),
  ('FUR0005', 'Boardroom table',                 'MFG', 'FURN',    'OFFICE', 'OFFICE',  'ADMIN', 'HQ-2',  'E01', 0),
  ('FUR0006', 'Canteen furniture',               'MFG', 'FURN',    'FACIL',  'OFFICE',  'ADMIN', 'HALL',  NULL,  0)
) AS assets(id, name, entity, CategoryID, asset_group, gl_group, department, location, caretaker, salvage)
JOIN dba.FA_Category USING (CategoryID);

UPDATE dba.FA_Category c SET NextNo = 1 + (SELECT count(*) FROM dba.FA_Item WHERE CategoryID = c.CategoryID);

UPDATE dba.FA_Item SET String1 = 'KM-88213', String2 = 'Kessler Maschinenbau', Numeric1 = 200000,
                       Date1 = current_date + 200, ContactPerson = 'Tomás Ferreira'
WHERE FA_ID = 'MCH0001';
INSERT INTO dba.FA_ItemAdditionalRemarks (FA_ID, Remarks) VALUES
  ('MCH0001', 'Serviced by the maker every six months.'),
  ('MCH0001', 'The spindle was replaced under warranty.'),
  ('BLD0003', 'Not depreciated until the builder hands it over.');
INSERT INTO dba.FA_BOM (ParentID, FA_ID, SeqNo) VALUES ('MCH0003', 'MCH0004', 1), ('MCH0003', 'MCH0005', 2);
